// The PvP ladder: every player who has looked at it, among the computer-run rivals of server/pvp/Rivals. A player's
// division follows their score once a week.
#include "server/accounts/Account.h"
#include "server/core/Context.h"
#include "server/core/Refusal.h"
#include "server/core/Routes.h"
#include "server/heroes/HeroCatalogue.h"

#include <algorithm>
#include <array>
#include <random>

namespace server
{

namespace
{
constexpr std::array tiers{"bronze", "silver", "gold", "platinum", "diamond"};
constexpr std::array divisions{"one", "two", "three", "four", "five"};
constexpr int PointsPerDivision = 100;
constexpr int PointsForAnEqual = 20;
constexpr int MostPoints = 35;
constexpr int FewestPoints = 5;
constexpr int LargestBatch = 8;
constexpr size_t LeaderboardLength = 50;
/// Weeks count from a Thursday's midnight, as the schedule's do.
constexpr Timestamp Week = 7LL * 24 * 60 * 60 * 1000;

const Schema schema{R"(CREATE TABLE IF NOT EXISTS pvp_players (
    account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
    score INTEGER NOT NULL DEFAULT 0, placed_score INTEGER NOT NULL DEFAULT 0, placed_week INTEGER NOT NULL))"};

struct Entrant
{
    std::string id;
    std::string name;
    int score = 0;
    /// 0 for a computer-run rival, which brings its squad.
    AccountId account = 0;
    Json squad;
    int rank = 0;

    Json Summary() const { return Json::Object{{"id", id}, {"name", name}, {"rank", rank}, {"score", score}}; }
};

/// Joins the caller, places them anew in a new week, and answers the ladder from the top down.
std::vector<Entrant> Standings(Call& call)
{
    const int64_t week = call.context.Now() / Week;
    call.db.Execute(R"(INSERT INTO pvp_players (account_id, placed_week) VALUES (?1, ?2)
        ON CONFLICT DO UPDATE SET placed_score = score, placed_week = ?2 WHERE placed_week <> ?2)",
                    call.account.Id(), week);
    std::vector<Entrant> ladder;
    for (const Json& rival : call.context.content.Table("pvp/Rivals.json").AsArray())
        ladder.push_back(
            {rival.At("id").AsString(), rival.At("name").AsString(), rival.At("score").AsInt(), 0, rival.At("squad")});
    for (const Row& row : call.db.Query("SELECT account_id, score FROM pvp_players ORDER BY account_id"))
    {
        const Account player(call.context, row[0].Int());
        ladder.push_back({player.SocialId() + ":raveid", player.DisplayName(), row[1].Int(), player.Id()});
    }
    std::ranges::stable_sort(ladder, std::greater(), &Entrant::score);
    for (int rank = 0; Entrant & entrant : ladder)
        entrant.rank = ++rank;
    return ladder;
}

const Entrant& Caller(const std::vector<Entrant>& ladder, const Call& call)
{
    return *std::ranges::find(ladder, call.account.Id(), &Entrant::account);
}

/// With unknown heroes left out; null when nobody is left, or the record is unreadable.
Json DefendersOf(Context& context, const Entrant& entrant)
{
    try
    {
        Json squad = entrant.account ? Account(context, entrant.account).RecordJson("PvpSquadProfileData.PvPDefenders")
                                     : entrant.squad;
        for (Json& hero : squad.AsArray())
            if (!hero.IsNull() && !context.State<HeroCatalogue>().Contains(hero.At("actorTag").AsString()))
                hero = Json();
        return std::ranges::all_of(squad.AsArray(), &Json::IsNull) ? Json() : squad;
    }
    catch (const std::exception&)
    {
        return {};
    }
}

/// The nine who are nearest in score, from the weakest.
std::vector<Json> Challengeable(Call& call)
{
    std::vector<Entrant> ladder = Standings(call);
    const int score = Caller(ladder, call).score;
    std::ranges::stable_sort(ladder, {}, [score](const Entrant& entrant) { return std::abs(entrant.score - score); });
    std::vector<Json> nearest;
    for (const Entrant& entrant : ladder)
        if (entrant.account != call.account.Id() && nearest.size() < 9)
            if (const Json squad = DefendersOf(call.context, entrant); !squad.IsNull())
                nearest.push_back(Json::Object{{"opponent", entrant.Summary()}, {"squadJSON", squad.Dump()}});
    std::ranges::stable_sort(nearest, {}, [](const Json& each) { return each.At("opponent").At("score").AsInt(); });
    return nearest;
}

Json FindOpponents(Call& call)
{
    const std::vector<Json> nearest = Challengeable(call);
    const size_t third = nearest.size() / 3;
    Json sets = Json::Array();
    for (int left = std::min(call.Body().At("batchSize").AsInt(), LargestBatch); left > 0 && third > 0; --left)
    {
        Json& set = sets.Append(Json::Array());
        for (size_t difficulty = 0; difficulty < 3; ++difficulty)
            set.Append(nearest[difficulty * third + call.context.dice() % third]);
    }
    return Json::Object{{"opponents", std::move(sets)}};
}

Json GetDivisionRank(Call& call)
{
    Standings(call);
    const int score =
        call.db.Scalar("SELECT placed_score FROM pvp_players WHERE account_id = ?", call.account.Id()).Int();
    const size_t step = std::min(size_t(score / PointsPerDivision), tiers.size() * divisions.size() - 1);
    const char* tier = tiers[step / divisions.size()];
    return Json::Object{{"tier", tier}, {"division", fmt::format("{}_{}", tier, divisions[step % divisions.size()])}};
}

Json GetLeaderboard(Call& call)
{
    Json items = Json::Array();
    for (const Entrant& entrant : Standings(call))
        if (size_t(entrant.rank) <= LeaderboardLength || entrant.account == call.account.Id())
            items.Append(entrant.Summary());
    return Json::Object{{"items", std::move(items)}};
}

Json ReportResult(Call& call)
{
    const Json report = call.Body();
    std::vector<Entrant> ladder = Standings(call);
    const auto opponent = std::ranges::find(ladder, report.At("opponentId").AsString(), &Entrant::id);
    if (opponent == ladder.end() || opponent->account == call.account.Id())
        throw Refusal("NoSuchOpponent", "That is nobody you can fight");
    const int lead = opponent->score - Caller(ladder, call).score;
    const int points = report.At("result").AsString() == "WIN"
                           ? std::clamp(PointsForAnEqual + lead / 20, FewestPoints, MostPoints)
                           : 0;
    call.db.Execute("UPDATE pvp_players SET score = score + ? WHERE account_id = ?", points, call.account.Id());
    ladder = Standings(call);
    const Entrant& me = Caller(ladder, call);
    return Json::Object{{"awardedPoints", points}, {"newScore", me.score}, {"newRank", me.rank}};
}

const Endpoint findOpponents{"pvp/findOpponents", FindOpponents};
const Endpoint getDivisionRank{"pvp/getDivisionRank", GetDivisionRank};
const Endpoint getLeaderboard{"pvp/getLeaderboard", GetLeaderboard};
const Endpoint reportResult{"pvp/reportResult", ReportResult};
} // namespace

} // namespace server
