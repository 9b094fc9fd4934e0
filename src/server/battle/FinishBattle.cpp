// The end of a PvE battle. The game decides results and rewards itself, so only a guild battle has a score to keep.

#include "server/core/Routes.h"

namespace server
{
namespace
{

Json FinishBattle(Call& call)
{
    [[maybe_unused]] const bool won = call.Body().At("won").AsBool();
    // TODO(wire): score a guildEventSubmitScoreRequest in the server's guild events, and answer its submitScoreResponse
    return Json::Object{{"submitScoreResponse", nullptr}};
}

const Endpoint finishBattle{"battle/finish", FinishBattle};

} // namespace
} // namespace server
