#include "support/ServerTest.h"

namespace engine
{
namespace
{

class PvpLadderTest : public ServerTest
{
protected:
    PvpLadderTest()
    {
        options.queriesPerAccount = {.burst = 100'000};
        options.queriesPerAddress = {.burst = 100'000};
        options.accountsPerAddress = {.burst = 100};
    }

    /// The whole ladder worked out the long way: the rivals in their table's order, then the players by account,
    /// the highest score first and equals in that order, each with its place as its rank.
    std::vector<Json> Ladder()
    {
        std::vector<Json> ladder;
        Server().Transact([&](server::Context& context) {
            for (const Json& rival : context.content.Table("pvp/Rivals.json").AsArray())
                ladder.push_back(Json::Object{
                    {"id", rival.At("id")}, {"name", rival.At("name")}, {"rank", 0}, {"score", rival.At("score")}});
            for (const server::Row& row :
                 context.db.Query("SELECT account_id, score FROM pvp_players ORDER BY account_id"))
            {
                const server::Account player(context, row[0].Int());
                ladder.push_back(Json::Object{{"id", player.SocialId() + ":raveid"},
                                              {"name", player.DisplayName()},
                                              {"rank", 0},
                                              {"score", row[1].Int()}});
            }
        });
        std::ranges::stable_sort(ladder, std::greater(), [](const Json& each) { return each.At("score").AsInt(); });
        for (int rank = 0; Json & entrant : ladder)
            entrant["rank"] = ++rank;
        return ladder;
    }

    void SetScore(const Peer& player, int score)
    {
        Server().Transact([&](server::Context& context) {
            context.db.Execute("UPDATE pvp_players SET score = ? WHERE account_id = ?", score, player.account);
        });
    }
};

// The ladder is read a little at a time from an index of scores; what it answers is the whole ladder's order: the
// top 50 and the caller, the nearest nine with a squad as opponents, and a rank after a win, with equal scores,
// rivals among players and players without a squad.
TEST_F(PvpLadderTest, TheLadderAnswersAsTheWholeLadderStands)
{
    std::vector<Peer> players;
    for (int i = 0; i < 40; ++i)
    {
        players.push_back(LogInAs(fmt::format("fighter{}", i)));
        Post(players.back(), "pvp/getDivisionRank");
    }
    // Rivals score 10, 26, 50, 82 and on; players meet them and each other, and every third has no squad.
    Json squad;
    Server().Transact(
        [&](server::Context& context) { squad = context.content.Table("pvp/Rivals.json").At(3).At("squad"); });
    for (int i = 0; i < std::ssize(players); ++i)
    {
        SetScore(players[i], (i * 37) % 11 * 8 + (i % 4 == 0 ? 2 : 0));
        if (i % 3 != 0)
            WithAccount(players[i].account, [&](server::Account& account) {
                account.SetRecordJson("PvpSquadProfileData.PvPDefenders", squad);
            });
    }
    SetScore(players[7], 10000);
    SetScore(players[8], 5000);

    for (const int viewer : {0, 5, 7, 39})
    {
        const std::vector<Json> ladder = Ladder();
        const Peer& me = players[viewer];
        const auto mine = std::ranges::find(ladder, me.socialId + ":raveid",
                                            [](const Json& each) { return each.At("id").AsString(); });

        Json expected = Json::Array();
        for (const Json& entrant : ladder)
            if (entrant.At("rank").AsInt() <= 50 || &entrant == &*mine)
                expected.Append(entrant);
        EXPECT_EQ(Post(me, "pvp/getLeaderboard").At("items"), expected) << viewer;

        // The nine nearest with a squad, nearest first and the higher of two as near, then from the weakest: each set
        // holds one of each third.
        std::vector<Json> byDistance = ladder;
        const int score = mine->At("score").AsInt();
        std::ranges::stable_sort(byDistance, {},
                                 [&](const Json& each) { return std::abs(each.At("score").AsInt() - score); });
        std::vector<Json> nearest;
        for (const Json& entrant : byDistance)
        {
            const auto player = std::ranges::find(players, entrant.At("id").AsString(),
                                                  [](const Peer& peer) { return peer.socialId + ":raveid"; });
            const bool hasSquad = player == players.end() || (player - players.begin()) % 3 != 0;
            if (nearest.size() < 9 && hasSquad && player - players.begin() != viewer)
                nearest.push_back(entrant);
        }
        std::ranges::stable_sort(nearest, {}, [](const Json& each) { return each.At("score").AsInt(); });
        const Json sets = Post(me, "pvp/findOpponents", Json::Object{{"batchSize", 8}}).At("opponents");
        ASSERT_EQ(sets.Size(), 8u);
        for (const Json& set : sets.AsArray())
            for (size_t difficulty = 0; difficulty < 3; ++difficulty)
            {
                const Json& opponent = set.At(difficulty).At("opponent");
                const auto at = std::ranges::find(nearest, opponent);
                ASSERT_NE(at, nearest.end()) << opponent.Dump();
                EXPECT_EQ((at - nearest.begin()) / 3, static_cast<ptrdiff_t>(difficulty)) << opponent.Dump();
            }

        const Json& opponent = sets.At(0).At(2).At("opponent");
        const Json result =
            Post(me, "pvp/reportResult", Json::Object{{"opponentId", opponent.At("id")}, {"result", "WIN"}});
        const std::vector<Json> after = Ladder();
        const auto now = std::ranges::find(after, me.socialId + ":raveid",
                                           [](const Json& each) { return each.At("id").AsString(); });
        EXPECT_EQ(result.At("newScore"), now->At("score"));
        EXPECT_EQ(result.At("newRank"), now->At("rank"));
    }
    EXPECT_EQ(Post(players[0], "pvp/reportResult",
                   Json::Object{{"opponentId", players[0].socialId + ":raveid"}, {"result", "WIN"}})["errorCode"],
              "NoSuchOpponent");
    EXPECT_EQ(Post(players[0], "pvp/reportResult",
                   Json::Object{{"opponentId", "nobody:raveid"}, {"result", "WIN"}})["errorCode"],
              "NoSuchOpponent");
}

// A result counts only against an opponent whom the server offered the player, once for each offer and for a while
// after it; any other is refused and changes nothing, whatever the result says.
TEST_F(PvpLadderTest, AResultCountsOnlyForAnOpponentOfferedLately)
{
    const Peer alice = LogInAs("alice"), bob = LogInAs("bob");
    const auto report = [&](const Json& opponentId, const char* result) {
        return Post(alice, "pvp/reportResult", Json::Object{{"opponentId", opponentId}, {"result", result}});
    };
    const auto score = [&] {
        const Json ladder = Post(alice, "pvp/getLeaderboard");
        for (const Json& entrant : ladder.At("items").AsArray())
            if (entrant.At("id") == alice.socialId + ":raveid")
                return entrant.At("score").AsInt();
        return -1;
    };
    const auto offered = [&](int batchSize) {
        std::vector<Json> ids;
        const Json reply = Post(alice, "pvp/findOpponents", Json::Object{{"batchSize", batchSize}});
        for (const Json& set : reply.At("opponents").AsArray())
            for (const Json& opponent : set.AsArray())
                ids.push_back(opponent.At("opponent").At("id"));
        return ids;
    };
    Json rival;
    Server().Transact(
        [&](server::Context& context) { rival = context.content.Table("pvp/Rivals.json").At(0).At("id"); });

    // Never offered: neither a rival, nor another player, nor the player.
    for (const Json& id : {rival, Json(bob.socialId + ":raveid"), Json(alice.socialId + ":raveid")})
        for (const char* result : {"WIN", "LOSE"})
            EXPECT_EQ(report(id, result)["errorCode"], "NoSuchOpponent") << id.Dump() << result;
    Server().Transact([&](server::Context& context) {
        EXPECT_FALSE(context.db.First("SELECT 1 FROM pvp_players WHERE account_id = ?", alice.account));
    });

    // One result for each offer: the first win counts, a second against the same offer does not.
    const std::vector<Json> first = offered(1);
    ASSERT_EQ(first.size(), 3u);
    const int before = score();
    const Json won = report(first[0], "WIN");
    EXPECT_GT(won.At("awardedPoints").AsInt(), 0);
    EXPECT_EQ(score(), before + won.At("awardedPoints").AsInt());
    EXPECT_EQ(report(first[0], "WIN")["errorCode"], "NoSuchOpponent");
    // A loss takes its offer too.
    EXPECT_EQ(report(first[1], "LOSE").At("awardedPoints"), 0);
    EXPECT_EQ(report(first[1], "WIN")["errorCode"], "NoSuchOpponent");
    EXPECT_EQ(score(), won.At("newScore").AsInt());

    // An offer is good for a fight begun while the game keeps it, and not long after.
    const std::vector<Json> second = offered(1);
    Server().GetClock().Set(Server().GetClock().Now() + 35 * server::Minute - server::Second);
    EXPECT_GT(report(second[0], "WIN").At("awardedPoints").AsInt(), 0);
    Server().GetClock().Set(Server().GetClock().Now() + 2 * server::Second);
    EXPECT_EQ(report(second[1], "WIN")["errorCode"], "NoSuchOpponent");
    EXPECT_EQ(report(first[2], "WIN")["errorCode"], "NoSuchOpponent");
}

} // namespace
} // namespace engine
