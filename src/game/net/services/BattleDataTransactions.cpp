/*
 * Ties the members of the battle data request and response to their field names in the exchanged
 * data. A member can be renamed freely, but changing a string changes the format.
 */
#include "game/net/services/BattleDataTransactions.h"

namespace glimmets
{

void GetBattleDataRequest::Describe(Type<GetBattleDataRequest>& type)
{
    type.Field("dataVersion", &GetBattleDataRequest::dataVersion);
    type.Field("worldType", &GetBattleDataRequest::worldType);
    type.Field("id", &GetBattleDataRequest::id);
}

void GetBattleDataResponse::Describe(Type<GetBattleDataResponse>& type)
{
    type.Field("isSuccess", &GetBattleDataResponse::isSuccess);
    type.Field("worldType", &GetBattleDataResponse::worldType);
    type.Field("id", &GetBattleDataResponse::id);
    type.Field("result", &GetBattleDataResponse::result);
}

} // namespace glimmets
