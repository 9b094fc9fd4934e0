/*
 * Answers the ladder's callers from what is already held where it can, and from the server where
 * it cannot. Opponent sets wait in a queue that is topped up ahead of need, the division is kept
 * once known, and the leaderboard is kept for a short time. Callers who must wait are stored as
 * callbacks and answered when the response arrives. PvpService::Update has to run regularly, as it
 * drives the opponent and leaderboard requests; the division and result requests are handed to
 * NetworkManager instead.
 */
#include "game/social/pvp/PvpService.h"

#include "engine/core/Strings.h"
#include "game/net/NetworkManager.h"
#include "game/net/account/RaveManager.h"

namespace glimmets
{

void FindOpponentsSubservice::ClearStaleSets()
{
    // Sets join at the back with their time of arrival, so the oldest is in front and the loop can
    // stop at the first fresh one.
    while (!sets.empty() && Time::Realtime() - sets.front().timeReceived > NetworkConfig::OpponentDataLifetime)
        sets.pop_front();
}

void FindOpponentsSubservice::GetCurrentOpponentSet(GetOpponentsCallback callback)
{
    ClearStaleSets();
    // The callback gets a copy, so it may ask for the next set, which pops the front, while still
    // reading this one.
    if (sets.empty())
        waiting = std::move(callback);
    else
        callback(OpponentSet(sets.front().set), true);
    if (!inFlight)
        TryRefill();
}

void FindOpponentsSubservice::GetNextOpponentSet(GetOpponentsCallback callback)
{
    if (!sets.empty())
        sets.pop_front();
    GetCurrentOpponentSet(std::move(callback));
}

void FindOpponentsSubservice::TryRefill()
{
    const auto held = int(sets.size());
    if (held > NetworkConfig::FindOpponentsCacheRefillThreshold)
        return;
    // A waiting caller adds one to the batch: with a cache size of 5, two held sets ask for 3, and
    // none held with a caller waiting asks for 6.
    const FindOpponentsRequest request{NetworkConfig::FindOpponentsCacheSize - held + (waiting ? 1 : 0)};
    inFlight = std::make_shared<FindOpponentsTransaction>(server, request, NetworkConfig::BaseFindOpponentsWait,
                                                          NetworkConfig::MaxFindOpponentsTries);
    inFlight->Begin();
}

void FindOpponentsSubservice::Update()
{
    if (!inFlight || !inFlight->Update())
        return;
    // Emptied before the callback runs, so that a callback which asks again can start a new
    // request.
    const auto finished = std::exchange(inFlight, nullptr);
    for (const OpponentSet& set : finished->Payload().opponents)
        sets.push_back({set, Time::Realtime()});
    ClearStaleSets();
    std::exchange(waiting, nullptr)(sets.empty() ? OpponentSet() : sets.front().set, !sets.empty());
}

void DivisionRankSubservice::RequestDivisionRank(RequestDivisionRankCallback callback)
{
    if (rank)
        return callback(rank->first, rank->second);
    waiting += std::move(callback);
    if (isPending)
        return;
    const GetMyDivisionRankTransaction::FinishedDelegate onFinished{this, &DivisionRankSubservice::OnResponse};
    isPending = NetworkManager::AddTransaction(std::make_shared<GetMyDivisionRankTransaction>(server, onFinished),
                                               {.triggersUI = true, .showConnectionWait = true});
}

void DivisionRankSubservice::OnResponse(const GetMyDivisionRankResponse& response)
{
    isPending = false;
    // Tier "gold" and division "gold_three" leave "three". Text that matches no name falls back to
    // bronze or to one.
    const std::string division = Strings::Replace(response.division, response.tier + "_", "");
    rank = {TryParseEnum<ETier>(response.tier).value_or(ETier::bronze),
            TryParseEnum<EDivision>(division).value_or(EDivision::one)};
    // The rank is set and the list emptied first, so a listener that asks again is answered at
    // once.
    std::exchange(waiting, {})(rank->first, rank->second);
}

void PvpLeaderboardSubservice::RequestLeaderboardData(RequestLeaderboardDataCallback callback)
{
    if (timeReceived && Time::Realtime() - *timeReceived < leaderboardDataLifetime)
        return callback(&entries);
    waiting += std::move(callback);
    if (inFlight)
        return;
    // Sent on the next frame, so that the callers of this frame share the one request.
    inFlight = std::make_shared<GetPvpLeaderboardTransaction>(server);
    isInFlightSent = false;
}

void PvpLeaderboardSubservice::Update()
{
    if (!inFlight)
        return;
    if (!std::exchange(isInFlightSent, true))
        inFlight->Begin();
    if (!inFlight->Update())
        return;
    const auto finished = std::exchange(inFlight, nullptr);
    // After a failure entries and timeReceived stay as they were, so the failure is not cached and
    // a later call can ask again.
    if (finished->Status() != TransactionStatus::Succeeded)
        return std::exchange(waiting, {})(nullptr);
    entries = finished->Payload().items;
    timeReceived = Time::Realtime();
    // When the player is not among the entries, playerRank keeps its last value.
    if (const auto me = std::ranges::find(entries, NetworkManager::Zozi()->ExternalUserId(), &Opponent::id);
        me != entries.end())
        playerRank = me->rank;
    std::exchange(waiting, {})(&entries);
}

void PvpService::BackgroundSubmitBattleResult(const std::string& opponentId, EBattleResult battleResult,
                                              SubmitBattleResultTransaction::FinishedDelegate onFinished)
{
    const SubmitBattleResultRequest request{opponentId, EnumName(battleResult)};
    // The battle waits for an answer, so a refusal or a dropped request is one too.
    const auto fail = [onFinished] { onFinished(std::nullopt); };
    if (!NetworkManager::AddTransaction(
            std::make_shared<SubmitBattleResultTransaction>(server, request, onFinished, fail)))
        fail();
}

void PvpService::Update()
{
    findOpponents.Update();
    leaderboard.Update();
}

} // namespace glimmets
