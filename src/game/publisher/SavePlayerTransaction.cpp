/*
 * Saves the pending item and record changes in a request that can be repeated without applying
 * them twice. `Request` and `OnResponse` share `unsettledRequestId` and `isApplied`, which tell a
 * new try whether to re-send, to send anew or just to succeed.
 */
#include "game/publisher/SavePlayerTransaction.h"

#include "game/net/NetworkConfig.h"

namespace glimmets
{

SavePlayerTransaction::SavePlayerTransaction(Handle<AmbServer> server, FinishedDelegate onFinished)
    : AmbervaultTransactionBase(server, NetworkConfig::BaseSavelayerChangesWait,
                                NetworkConfig::MaxSavelayerChangesTries, std::move(onFinished)),
      virtualItemChanges(server->Inventory().CollectChanges()), gameDataChanges(server->PlayerData().CollectChanges())
{
}

int SavePlayerTransaction::Request()
{
    // A refused request has been answered and cannot be re-sent, so the same changes then go out
    // under a new id.
    if (!isApplied && !server->ResendRequest(unsettledRequestId))
        unsettledRequestId = server->SaveAllPlayerChanges(virtualItemChanges, gameDataChanges,
                                                          {this, &SavePlayerTransaction::OnResponse});
    if (!isApplied && unsettledRequestId != NothingSent)
        return unsettledRequestId;
    Succeed(true);
    return NothingSent;
}

void SavePlayerTransaction::OnResponse(const std::vector<VirtualItem>&, std::exception_ptr error)
{
    // "Already complete" means that an earlier sending was carried out, so it counts as success.
    if (error && AmbervaultRequestException::CodeOf(error) != AmbervaultRequestException::ErrorCode_RequestIDComplete)
        return HandleBackendError(error);
    // Noted even when the answer comes after the last deadline, for the player's Retry.
    isApplied = true;
    Succeed(true);
}

} // namespace glimmets
