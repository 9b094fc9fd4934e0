/*
 * Ties the members of the gear records to their field names and turns the metadata reply into what
 * its caller receives. The quoted names are the ones shared with the server, so a member can be
 * renamed freely, but its string cannot.
 */
#include "game/items/gear/GearPayloads.h"

namespace glimmets
{

void ServerGearItemDTO::Describe(Type<ServerGearItemDTO>& type)
{
    type.Field("virtualItemName", &ServerGearItemDTO::virtualItemName);
    type.Field("level", &ServerGearItemDTO::level);
    type.Field("slot", &ServerGearItemDTO::slot);
    type.Field("starValue", &ServerGearItemDTO::starValue);
    type.Field("isLucky", &ServerGearItemDTO::isLucky);
    type.Field("addActionsetName", &ServerGearItemDTO::addActionsetName);
    type.Field("sellActionsetName", &ServerGearItemDTO::sellActionsetName);
    type.Field("upgradeActionsetName", &ServerGearItemDTO::upgradeActionsetName);
}

void RetrieveGearMetaDataRequest::Describe(Type<RetrieveGearMetaDataRequest>& type)
{
    type.Field("virtualItemNameList", &RetrieveGearMetaDataRequest::virtualItemNameList);
}

void RetrieveGearMetaDataResponse::Describe(Type<RetrieveGearMetaDataResponse>& type)
{
    type.Field("gearMetaDataList", &RetrieveGearMetaDataResponse::gearMetaDataList);
}

RetrieveGearMetaDataResponsePayload RetrieveGearMetaDataTransaction::AdaptResponse(
    const RetrieveGearMetaDataResponse& response)
{
    RetrieveGearMetaDataResponsePayload payload;
    // Success starts as false, so a reply that got this far has to set it. The list is copied
    // because the response is const.
    payload.Success = true;
    payload.ServerGearItemList = response.gearMetaDataList;
    return payload;
}

} // namespace glimmets
