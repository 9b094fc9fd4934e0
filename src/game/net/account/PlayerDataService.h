// The game server's part in changing from one account to another, and in starting over.
#pragma once

#include "game/net/transactions/GameServerTransaction.h"

namespace glimmets
{

struct GetComparisonDataResponsePayload : TransactionResponsePayloadBase
{
    bool AccountExists = false;
    int Level = 0;
    int HardCurrency = 0;
    int SoftCurrency = 0;
};

struct MigrateAccountResponsePayload : TransactionResponsePayloadBase
{
    std::string ResultingAccountID;
    bool AccountWasAlreadyAssociated = false;
};

class PlayerDataService : public Tracked
{
public:
    /// Absent when the player cancelled the request.
    using Comparison = std::optional<GetComparisonDataResponsePayload>;

    explicit PlayerDataService(Handle<GlimmetServer> server) : server(std::move(server)) {}

    void GetComparisonDataForAccount(const std::string& viveRU, Delegate<void(const Comparison&)> onFinished);
    /// Gives the guest's progress to the signed-in account, in place of what that had.
    void MigrateAccount(const std::string& anonymousViveRu, const std::string& authenticatedViveRu,
                        const std::string& authenticatedRaveToken,
                        Delegate<void(const MigrateAccountResponsePayload&)> onFinished);

private:
    Handle<GlimmetServer> server;
};

/// Wipes the player's progress on the server. For the developer tools.
class ResetPlayerTransaction : public GameServerPostTransactionBase<BasicRequest, BasicResponse, BasicResponsePayload>
{
public:
    ResetPlayerTransaction(Handle<GlimmetServer> server, FinishedDelegate onFinished)
        : GameServerPostTransactionBase(std::move(server), {}, std::move(onFinished))
    {
    }

private:
    std::string RequestEndpoint() const override { return "amb/delete"; }
};

} // namespace glimmets
