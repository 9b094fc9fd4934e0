// The game's side of the ladder: opponents fetched ahead of need, the player's division, the leaderboard, and results.
#pragma once

#include "game/actors/events/ActorEventPayloads.h"
#include "game/social/pvp/PvpTransactions.h"

#include <deque>

namespace glimmets
{

class FindOpponentsSubservice : public Tracked
{
public:
    /// The set is empty unless the flag is set.
    using GetOpponentsCallback = Delegate<void(const OpponentSet&, bool)>;

    explicit FindOpponentsSubservice(Handle<GlimmetServer> server) : server(std::move(server)) {}

    /// Of several callers who have to wait, only the newest is answered.
    void GetCurrentOpponentSet(GetOpponentsCallback callback);
    void GetNextOpponentSet(GetOpponentsCallback callback);
    void CancelActiveRequest() { waiting = nullptr; }
    void Update();

private:
    struct TimestampedOpponentSet
    {
        OpponentSet set;
        double timeReceived;
    };

    void ClearStaleSets();
    void TryRefill();

    Handle<GlimmetServer> server;
    std::shared_ptr<FindOpponentsTransaction> inFlight;
    std::deque<TimestampedOpponentSet> sets;
    GetOpponentsCallback waiting;
};

enum class ETier
{
    bronze,
    silver,
    gold,
    platinum,
    diamond
};
ENUM_NAMES(ETier, bronze, silver, gold, platinum, diamond)

enum class EDivision
{
    one,
    two,
    three,
    four,
    five
};
ENUM_NAMES(EDivision, one, two, three, four, five)

/// Asks once in a run.
class DivisionRankSubservice : public Tracked
{
public:
    using RequestDivisionRankCallback = Event<ETier, EDivision>::Listener;

    explicit DivisionRankSubservice(Handle<GlimmetServer> server) : server(std::move(server)) {}

    void RequestDivisionRank(RequestDivisionRankCallback callback);
    bool divisionRankAvailable() const { return rank.has_value(); }

private:
    void OnResponse(const GetMyDivisionRankResponse& response);

    Handle<GlimmetServer> server;
    std::optional<std::pair<ETier, EDivision>> rank;
    Event<ETier, EDivision> waiting;
    bool isPending = false;
};

class PvpLeaderboardSubservice
{
public:
    /// Null when the request has failed.
    using Entries = const std::vector<Opponent>*;
    using RequestLeaderboardDataCallback = Event<Entries>::Listener;
    static constexpr double leaderboardDataLifetime = 30;

    explicit PvpLeaderboardSubservice(Handle<GlimmetServer> server) : server(std::move(server)) {}

    void RequestLeaderboardData(RequestLeaderboardDataCallback callback = {});
    void CancelRequestCallback(const RequestLeaderboardDataCallback& callback) { waiting -= callback; }
    void Update();
    /// Has the next request go to the server.
    void Expire() { timeReceived.reset(); }

    /// -1 until the player has been seen on it.
    int playerRank = -1;

private:
    Handle<GlimmetServer> server;
    std::shared_ptr<GetPvpLeaderboardTransaction> inFlight;
    bool isInFlightSent = false;
    std::vector<Opponent> entries;
    std::optional<double> timeReceived;
    Event<Entries> waiting;
};

class PvpService : public Tracked
{
public:
    explicit PvpService(const Handle<GlimmetServer>& server)
        : findOpponents(server), divisionRank(server), leaderboard(server), server(server)
    {
    }

    void BackgroundSubmitBattleResult(const std::string& opponentId, EBattleResult battleResult,
                                      SubmitBattleResultTransaction::FinishedDelegate onFinished);
    void Update();

    FindOpponentsSubservice findOpponents;
    DivisionRankSubservice divisionRank;
    PvpLeaderboardSubservice leaderboard;

private:
    Handle<GlimmetServer> server;
};

} // namespace glimmets
