/*
 * Wraps requests for rankings in transactions and hands them to `NetworkManager`. The caller's
 * delegate travels inside the transaction and receives the outcome. The two global rankings share
 * one template and differ in path and reply type, whereas the ranking of a single guild has its
 * own class, which also tells the caller of a failed try. Only that request returns whether it was
 * taken on.
 */
#include "game/social/leaderboards/LeaderboardService.h"

#include "game/net/NetworkManager.h"
#include "game/net/transactions/EndpointTransaction.h"

namespace glimmets
{
namespace
{

// `Reply` stands twice because the caller gets the reply just as it was received; the transaction
// for a single guild names an optional as its result instead.
template <EndpointPath Path, class Reply>
using GlobalRanking =
    At<Path, GameServerPostTransactionBase<RetrieveGlobalGuildLeaderboardRequestPayload, Reply, Reply>>;

using RetrieveGlobalGuildLeaderboardDataTransaction =
    GlobalRanking<"/guildEvents/getGlobalGuildLeaderboard", RetrieveGlobalGuildLeaderboardDataResponse>;
using RetrieveGlobalPlayerLeaderboardDataTransaction =
    GlobalRanking<"/guildEvents/getGlobalPlayerLeaderboard", RetrieveGlobalPlayerLeaderboardDataResponse>;

// The result is optional so that a failed try differs from a reply whose ranking is empty. The
// delegate may run more than once: with nothing after a failure, then with the ranking if a later
// try succeeds.
class RetrieveGuildSpecificLeaderboardDataTransaction
    : public GameServerPostTransactionBase<RetrieveGuildSpecificLeaderboardRequestPayload,
                                           RetrieveGuildSpecificLeaderboardDataResponse,
                                           LeaderboardService::GuildRanking>
{
public:
    using GameServerPostTransactionBase::GameServerPostTransactionBase;

private:
    std::string RequestEndpoint() const override { return "guildEvents/getSpecificGuildLeaderboard"; }
    // The caller need not wait for the deadline, which brings the next try.
    void OnException(std::exception_ptr) override { OnFinished()(std::nullopt); }
};

} // namespace

void LeaderboardService::RetrieveGlobalGuildLeaderboardData(
    int eventID, int guildID, int startingPlace, Finished<RetrieveGlobalGuildLeaderboardDataResponsePayload> onFinished)
{
    NetworkManager::AddTransaction(std::make_shared<RetrieveGlobalGuildLeaderboardDataTransaction>(
        server, RetrieveGlobalGuildLeaderboardRequestPayload{eventID, guildID, startingPlace}, std::move(onFinished)));
}

void LeaderboardService::RetrieveGlobalPlayerLeaderboardData(
    int eventID, int guildID, int startingPlace,
    Finished<RetrieveGlobalPlayerLeaderboardDataResponsePayload> onFinished)
{
    NetworkManager::AddTransaction(std::make_shared<RetrieveGlobalPlayerLeaderboardDataTransaction>(
        server, RetrieveGlobalPlayerLeaderboardRequestPayload{eventID, guildID, startingPlace}, std::move(onFinished)));
}

bool LeaderboardService::RetrieveGuildSpecificLeaderboardData(int eventID, int guildID,
                                                              Finished<GuildRanking> onFinished)
{
    // The parameters name the event first but the payload starts with the guild, so event 7 and
    // guild 42 become `{42, 7}`.
    const auto transaction = std::make_shared<RetrieveGuildSpecificLeaderboardDataTransaction>(
        server, RetrieveGuildSpecificLeaderboardRequestPayload{guildID, eventID}, std::move(onFinished));
    // Set before the transaction is handed over, so that it holds from the first try.
    transaction->SetDiscardOnFailure(true);
    return NetworkManager::AddTransaction(transaction);
}

} // namespace glimmets
