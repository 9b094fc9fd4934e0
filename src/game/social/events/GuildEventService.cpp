/*
 * Builds the guild event transactions with their callbacks and server handle, and passes them to
 * the NetworkManager. Fetching events returns a handle to watch, while opening a social node goes
 * through SaveThenAddTransaction and returns its verdict.
 */
#include "game/social/events/GuildEventService.h"

#include "game/net/NetworkManager.h"

namespace glimmets
{

ActivateSocialNodeResponsePayload ActivateSocialNodeTransaction::AdaptResponse(
    const ActivateSocialNodeResponse& response)
{
    // Applied before the payload is returned, so code that receives the payload finds the item
    // changes already made.
    ApplyServerChanges(response.modifiedItems);
    return {response.error, response.startTime, response.endTime};
}

Handle<ITransaction> GuildEventService::GetGuildEvents(GetGuildEventsTransaction::FinishedDelegate onFinished,
                                                       GetGuildEventsTransaction::RequestErrorDelegate onError,
                                                       std::int64_t lastUpdateTime)
{
    const auto transaction = std::make_shared<GetGuildEventsTransaction>(server, GetGuildEventsRequest{lastUpdateTime},
                                                                         std::move(onFinished), std::move(onError));
    // Set before queuing, so the transaction is never in the queue without it.
    transaction->SetDiscardOnFailure(true);
    NetworkManager::AddTransaction(transaction);
    // The caller gets a handle and no share in the ownership, so holding it does not keep the
    // transaction alive.
    return transaction.get();
}

bool GuildEventService::ActivateSocialNode(ActivateSocialNodeTransaction::FinishedDelegate onFinished, int eventID,
                                           std::string nodeID)
{
    return NetworkManager::SaveThenAddTransaction(
        std::make_shared<ActivateSocialNodeTransaction>(server, ActivateSocialNodeRequest{eventID, std::move(nodeID)},
                                                        std::move(onFinished)),
        {.triggersUI = true, .canCancelOnFail = true});
}

#if GLIMMETS_DEVELOPER
void GuildEventService::DebugUnlockAllTiles(GuildEventDebugUnlockTilesTransaction::FinishedDelegate onFinished)
{
    NetworkManager::AddTransaction(
        std::make_shared<GuildEventDebugUnlockTilesTransaction>(server, std::move(onFinished)));
}
#endif

} // namespace glimmets
