// The PvP ladder: every player who has looked at it, among the computer-run rivals of server/pvp/Rivals. A player's
// division follows their score once a week. The ladder is read from an index of scores a little at a time, so what
// one request reads does not grow with the number of players.
#include "server/accounts/Account.h"
#include "server/accounts/Accounts.h"
#include "server/core/Context.h"
#include "server/core/Queries.h"
#include "server/core/Refusal.h"
#include "server/core/Routes.h"
#include "server/heroes/HeroCatalogue.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <list>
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

constexpr const char* PlayerIdSuffix = ":raveid";

/// The game keeps a set of opponents for 5 minutes, and a fight begun on it at the last moment still has to be
/// fought, so an offer is good for a result that comes within half an hour more.
constexpr Timestamp OfferLife = 5 * Minute + 30 * Minute;
/// Two full searches' worth.
constexpr size_t OffersPerPlayer = 2 * LargestBatch * 3;
constexpr size_t OffersInAll = 100'000;

const Schema schema{R"(CREATE TABLE IF NOT EXISTS pvp_players (
        account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
        score INTEGER NOT NULL DEFAULT 0, placed_score INTEGER NOT NULL DEFAULT 0, placed_week INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS pvp_players_by_score ON pvp_players (score, account_id))"};

struct Entrant
{
    std::string id;
    std::string name;
    int score = 0;
    /// 0 for a computer-run rival, which brings its squad.
    AccountId account = 0;
    Json squad;
    /// A rival's place in its table, which orders equals among them.
    int place = 0;
    int rank = 0;

    Json Summary() const { return Json::Object{{"id", id}, {"name", name}, {"rank", rank}, {"score", score}}; }
};

/// The opponents that each player has lately been offered: a result counts only against one of them, once for each
/// time they were offered. They are kept in memory, so a restart forgets them; past the bounds, a player's oldest
/// offers go first, and in all, those of the players who searched least lately.
class OfferedOpponents
{
public:
    void Add(AccountId player, const std::string& opponent, Timestamp at)
    {
        Held& held = Touch(player);
        DropStale(held, at);
        held.offers.push_back({opponent, at});
        ++total;
        if (held.offers.size() > OffersPerPlayer)
        {
            held.offers.pop_front();
            --total;
        }
        while (total > OffersInAll && recency.front() != player)
            Forget(recency.front());
    }

    /// Takes the oldest offer of that opponent that is still good, and answers when it was made; absent when there is
    /// none.
    std::optional<Timestamp> Take(AccountId player, const std::string& opponent, Timestamp now)
    {
        const auto found = byPlayer.find(player);
        if (found == byPlayer.end())
            return std::nullopt;
        Held& held = found->second;
        DropStale(held, now);
        std::optional<Timestamp> taken;
        if (const auto offer = std::ranges::find(held.offers, opponent, &Offer::opponent); offer != held.offers.end())
        {
            taken = offer->at;
            held.offers.erase(offer);
            --total;
        }
        if (held.offers.empty())
            Forget(player);
        return taken;
    }

    /// Puts back an offer that was taken by a request that has been undone.
    void GiveBack(AccountId player, const std::string& opponent, Timestamp at)
    {
        Held& held = Touch(player);
        held.offers.insert(std::ranges::upper_bound(held.offers, at, {}, &Offer::at), {opponent, at});
        ++total;
    }

private:
    struct Offer
    {
        std::string opponent;
        Timestamp at = 0;
    };
    struct Held
    {
        /// The oldest first.
        std::deque<Offer> offers;
        std::list<AccountId>::iterator recency;
    };

    Held& Touch(AccountId player)
    {
        auto [found, isNew] = byPlayer.try_emplace(player);
        if (!isNew)
            recency.erase(found->second.recency);
        found->second.recency = recency.insert(recency.end(), player);
        return found->second;
    }

    void DropStale(Held& held, Timestamp now)
    {
        while (!held.offers.empty() && now - held.offers.front().at > OfferLife)
        {
            held.offers.pop_front();
            --total;
        }
    }

    void Forget(AccountId player)
    {
        const auto found = byPlayer.find(player);
        total -= found->second.offers.size();
        recency.erase(found->second.recency);
        byPlayer.erase(found);
    }

    std::unordered_map<AccountId, Held> byPlayer;
    /// The players who searched least lately first.
    std::list<AccountId> recency;
    size_t total = 0;
};

/// Joins the caller, and places them anew in a new week.
void Join(Call& call)
{
    const int64_t week = call.context.Now() / Week;
    call.db.Execute(R"(INSERT INTO pvp_players (account_id, placed_week) VALUES (?1, ?2)
        ON CONFLICT DO UPDATE SET placed_score = score, placed_week = ?2 WHERE placed_week <> ?2)",
                    call.account.Id(), week);
}

int ScoreOf(Call& call, AccountId player)
{
    return call.db.Scalar("SELECT score FROM pvp_players WHERE account_id = ?", player).Int();
}

Entrant PlayerEntrant(Context& context, AccountId id, int score)
{
    const Account player(context, id);
    return {player.SocialId() + PlayerIdSuffix, player.DisplayName(), score, player.Id()};
}

std::vector<Entrant> Rivals(Context& context)
{
    std::vector<Entrant> rivals;
    for (const Json& rival : context.content.Table("pvp/Rivals.json").AsArray())
        rivals.push_back({.id = rival.At("id").AsString(),
                          .name = rival.At("name").AsString(),
                          .score = rival.At("score").AsInt(),
                          .squad = rival.At("squad"),
                          .place = static_cast<int>(rivals.size())});
    return rivals;
}

/// Ranks count from the top of the ladder: the highest score first, and among equals the rivals first, in their
/// table's order, and then players by account.
int RankOf(Call& call, const Entrant& entrant)
{
    int above = 0;
    for (const Entrant& rival : Rivals(call.context))
        above += rival.score > entrant.score ||
                 (rival.score == entrant.score && (entrant.account != 0 || rival.place < entrant.place));
    above += call.db.Scalar("SELECT count(*) FROM pvp_players WHERE score > ?", entrant.score).Int();
    if (entrant.account != 0)
        above += call.db
                     .Scalar("SELECT count(*) FROM pvp_players WHERE score = ? AND account_id < ?", entrant.score,
                             entrant.account)
                     .Int();
    return above + 1;
}

/// The ladder from one score outward, in its order among equals: upward, the lowest first, or downward, the highest
/// first. Players are read a score at a time, a few at once.
class LadderWalk
{
public:
    LadderWalk(Call& call, int64_t from, bool upward) : call(call), upward(upward)
    {
        for (Entrant& rival : Rivals(call.context))
            if (upward ? rival.score >= from : rival.score < from)
                rivals.push_back(std::move(rival));
        std::ranges::stable_sort(rivals, [&](const Entrant& one, const Entrant& other) {
            return upward ? one.score < other.score : one.score > other.score;
        });
        score = upward ? call.db.Scalar("SELECT min(score) FROM pvp_players WHERE score >= ?", from)
                       : call.db.Scalar("SELECT max(score) FROM pvp_players WHERE score < ?", from);
    }

    std::optional<Entrant> Next()
    {
        if (waiting.empty() && !score.IsNull())
            ReadPlayers();
        const bool rivalFirst = nextRival < rivals.size() &&
                                (waiting.empty() || (upward ? rivals[nextRival].score <= waiting.front().score
                                                            : rivals[nextRival].score >= waiting.front().score));
        if (rivalFirst)
            return rivals[nextRival++];
        if (waiting.empty())
            return std::nullopt;
        Entrant next = std::move(waiting.front());
        waiting.pop_front();
        return next;
    }

private:
    static constexpr int ReadAtOnce = 16;

    /// The next few players of the score at hand, or of the next score.
    void ReadPlayers()
    {
        const std::vector<Row> rows =
            call.db.Query("SELECT account_id FROM pvp_players WHERE score = ? AND account_id > ? ORDER BY account_id "
                          "LIMIT ?",
                          score, lastPlayer, ReadAtOnce);
        for (const Row& row : rows)
            waiting.push_back(PlayerEntrant(call.context, row[0].Int(), score.Int()));
        if (std::ssize(rows) == ReadAtOnce)
        {
            lastPlayer = rows.back()[0].Int();
            return;
        }
        lastPlayer = std::numeric_limits<AccountId>::min();
        score = upward ? call.db.Scalar("SELECT min(score) FROM pvp_players WHERE score > ?", score)
                       : call.db.Scalar("SELECT max(score) FROM pvp_players WHERE score < ?", score);
        if (waiting.empty() && !score.IsNull())
            ReadPlayers();
    }

    Call& call;
    const bool upward;
    std::vector<Entrant> rivals;
    size_t nextRival = 0;
    /// Null once no player is left.
    SqlValue score;
    AccountId lastPlayer = std::numeric_limits<AccountId>::min();
    std::deque<Entrant> waiting;
};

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

/// The nine who are nearest in score, from the weakest. Of two as near, the one higher on the ladder comes first.
std::vector<Json> Challengeable(Call& call)
{
    Join(call);
    const int score = ScoreOf(call, call.account.Id());
    LadderWalk above(call, score, true);
    LadderWalk below(call, score, false);
    std::optional<Entrant> up = above.Next();
    std::optional<Entrant> down = below.Next();
    std::vector<Json> nearest;
    while ((up || down) && nearest.size() < 9)
    {
        const bool isUp = up && (!down || up->score - score <= score - down->score);
        std::optional<Entrant>& entrant = isUp ? up : down;
        if (entrant->account != call.account.Id())
            if (const Json squad = DefendersOf(call.context, *entrant); !squad.IsNull())
            {
                entrant->rank = RankOf(call, *entrant);
                nearest.push_back(Json::Object{{"opponent", entrant->Summary()}, {"squadJSON", squad.Dump()}});
            }
        entrant = (isUp ? above : below).Next();
    }
    std::ranges::stable_sort(nearest, {}, [](const Json& each) { return each.At("opponent").At("score").AsInt(); });
    return nearest;
}

/// A search that comes too soon finds nobody.
Json FindOpponents(Call& call)
{
    if (!TakeQuery(call))
        return Json::Object{{"opponents", Json::Array()}};
    const std::vector<Json> nearest = Challengeable(call);
    const size_t third = nearest.size() / 3;
    Json sets = Json::Array();
    for (int left = std::min(call.Body().At("batchSize").AsInt(), LargestBatch); left > 0 && third > 0; --left)
    {
        Json& set = sets.Append(Json::Array());
        for (size_t difficulty = 0; difficulty < 3; ++difficulty)
        {
            const Json& offered = set.Append(nearest[difficulty * third + call.context.dice() % third]);
            call.context.State<OfferedOpponents>().Add(call.account.Id(), offered.At("opponent").At("id").AsString(),
                                                       call.context.Now());
        }
    }
    return Json::Object{{"opponents", std::move(sets)}};
}

Json GetDivisionRank(Call& call)
{
    Join(call);
    const int score =
        call.db.Scalar("SELECT placed_score FROM pvp_players WHERE account_id = ?", call.account.Id()).Int();
    const size_t step = std::min(size_t(score / PointsPerDivision), tiers.size() * divisions.size() - 1);
    const char* tier = tiers[step / divisions.size()];
    return Json::Object{{"tier", tier}, {"division", fmt::format("{}_{}", tier, divisions[step % divisions.size()])}};
}

/// The top of the ladder, and the caller wherever they stand. One asked for too soon is empty.
Json GetLeaderboard(Call& call)
{
    Json items = Json::Array();
    if (!TakeQuery(call))
        return Json::Object{{"items", std::move(items)}};
    Join(call);
    bool isCallerListed = false;
    LadderWalk top(call, std::numeric_limits<int64_t>::max(), false);
    for (int rank = 1; rank <= int(LeaderboardLength); ++rank)
        if (std::optional<Entrant> entrant = top.Next())
        {
            entrant->rank = rank;
            isCallerListed = isCallerListed || entrant->account == call.account.Id();
            items.Append(entrant->Summary());
        }
    if (!isCallerListed)
    {
        Entrant caller = PlayerEntrant(call.context, call.account.Id(), ScoreOf(call, call.account.Id()));
        caller.rank = RankOf(call, caller);
        items.Append(caller.Summary());
    }
    return Json::Object{{"items", std::move(items)}};
}

/// The entrant of that id, whom the caller may fight, if there is one; of two, the one higher on the ladder.
std::optional<Entrant> FindEntrant(Call& call, const std::string& id)
{
    std::optional<Entrant> found;
    for (Entrant& rival : Rivals(call.context))
        if (rival.id == id && !found)
            found = std::move(rival);
    if (id.ends_with(PlayerIdSuffix))
        if (const std::optional<Account> player =
                Accounts::FindBySocialId(call.context, id.substr(0, id.size() - std::strlen(PlayerIdSuffix))))
            if (const SqlValue score =
                    call.db.Scalar("SELECT score FROM pvp_players WHERE account_id = ?", player->Id());
                !score.IsNull() && (!found || score.Int() > found->score))
                found = PlayerEntrant(call.context, player->Id(), score.Int());
    return found;
}

/// Counts only against an opponent that the caller was offered lately, once for each offer.
Json ReportResult(Call& call)
{
    const Json report = call.Body();
    const std::string opponentId = report.At("opponentId").AsString();
    const AccountId player = call.account.Id();
    OfferedOpponents& offers = call.context.State<OfferedOpponents>();
    const std::optional<Timestamp> offered = offers.Take(player, opponentId, call.context.Now());
    if (!offered)
        throw Refusal("NoSuchOpponent", "That is nobody you can fight");
    call.db.OnRollback([&offers, player, opponentId, at = *offered] { offers.GiveBack(player, opponentId, at); });
    Join(call);
    const std::optional<Entrant> opponent = FindEntrant(call, opponentId);
    if (!opponent || opponent->account == call.account.Id())
        throw Refusal("NoSuchOpponent", "That is nobody you can fight");
    const int lead = opponent->score - ScoreOf(call, call.account.Id());
    const int points = report.At("result").AsString() == "WIN"
                           ? std::clamp(PointsForAnEqual + lead / 20, FewestPoints, MostPoints)
                           : 0;
    call.db.Execute("UPDATE pvp_players SET score = score + ? WHERE account_id = ?", points, call.account.Id());
    const Entrant me{.score = ScoreOf(call, call.account.Id()), .account = call.account.Id()};
    return Json::Object{{"awardedPoints", points}, {"newScore", me.score}, {"newRank", RankOf(call, me)}};
}

const Endpoint findOpponents{"pvp/findOpponents", FindOpponents};
const Endpoint getDivisionRank{"pvp/getDivisionRank", GetDivisionRank};
const Endpoint getLeaderboard{"pvp/getLeaderboard", GetLeaderboard};
const Endpoint reportResult{"pvp/reportResult", ReportResult};
} // namespace

} // namespace server
