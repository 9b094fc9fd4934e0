// The end of a PvE battle. The game decides results and rewards itself, so only a guild battle has a score to keep.

#include "server/accounts/StoreShares.h"
#include "server/core/Routes.h"
#include "server/guilds/GuildEventPlay.h"

namespace server
{
namespace
{

Json FinishBattle(Call& call)
{
    StoreShares::NoteBattle(call.context, call.account);
    const Json report = call.Body().ValueOr("guildEventSubmitScoreRequest", nullptr);
    return Json::Object{{"submitScoreResponse", report.IsNull() ? Json() : SubmitGuildEventScore(call, report)}};
}

const Endpoint finishBattle{"battle/finish", FinishBattle};

} // namespace
} // namespace server
