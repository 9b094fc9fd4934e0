/*
 * Asks the backend for a list of action sets by name and converts the reply into the game's
 * `ActionSetData`.
 */
#include "game/publisher/LoadActionSetListTransaction.h"

namespace glimmets
{
namespace
{
constexpr float BaseWait = 10;
constexpr int MaxTries = 2;
} // namespace

LoadActionSetListTransaction::LoadActionSetListTransaction(std::vector<std::string> actionSetNameArray,
                                                           Handle<AmbServer> server, FinishedDelegate onFinished)
    : AmbervaultTransactionBase(std::move(server), BaseWait, MaxTries, std::move(onFinished)),
      actionSetNameArray(std::move(actionSetNameArray))
{
}

int LoadActionSetListTransaction::Request()
{
    constexpr bool withMetaData = false;
    // The id returned here is what a timed-out try is re-sent under. `ReplyHandler` routes errors
    // to the base class and succeeds with the payload that `OnLoadActionSetsComplete` builds.
    return server->Session()->LoadActionSet(actionSetNameArray, withMetaData,
                                            ReplyHandler(&LoadActionSetListTransaction::OnLoadActionSetsComplete));
}

LoadActionSetListResponsePayload LoadActionSetListTransaction::OnLoadActionSetsComplete(
    const std::vector<ActionSet>& actionSets)
{
    // Building the vector from a range runs the `ActionSetData` constructor on each set and keeps
    // the reply's order.
    return {.Success = true,
            .ReceivedActionSetDataList = std::vector<ActionSetData>(actionSets.begin(), actionSets.end())};
}

} // namespace glimmets
