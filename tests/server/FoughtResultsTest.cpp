#include "server/guilds/Guild.h"
#include "server/guilds/GuildEvent.h"
#include "support/ServerTest.h"

namespace engine
{
namespace
{

using server::Minute;
using server::Second;

class FoughtResultsTest : public ServerTest
{
protected:
    FoughtResultsTest()
    {
        // A day into an event, far from its end.
        Server().GetClock().Set(server::ParseUtc("2020-01-05T04:30:00Z"));
    }

    void Later(server::Timestamp by) { Server().GetClock().Set(Server().GetClock().Now() + by); }

    /// On the same data folder, at the same time.
    void Restart()
    {
        const server::Timestamp now = Server().GetClock().Now();
        StopServer();
        Server().GetClock().Set(now);
    }

    /// A player in a guild of their own, and the running event.
    Peer GuildMember(const std::string& name)
    {
        const Peer player = LogInAs(name);
        Server().Transact([&](server::Context& context) {
            eventId = server::GuildEvent::Current(context)->Id();
            server::Guild guild = server::Guild::Create(context, {name + "'s guild", "", "en", "", "Open"});
            guild.Add(player.account, server::Guild::LeaderRank);
            guildId = guild.Id();
        });
        return player;
    }

    Json Report(const Peer& player, bool won, const Json::Array& objectives, int64_t timestamp)
    {
        const Json report = Json::Object{{"won", won},
                                         {"eventID", eventId},
                                         {"guildID", guildId},
                                         {"nodeID", "Guilds.Siege.T1"},
                                         {"objectives", objectives},
                                         {"timestamp", timestamp}};
        const Json reply =
            Post(player, "battle/finish", Json::Object{{"won", won}, {"guildEventSubmitScoreRequest", report}});
        return reply.IsObject() && reply.Find("submitScoreResponse") ? reply.At("submitScoreResponse") : reply;
    }

    Json Summaries(const Peer& player)
    {
        Json positions = Json::Array();
        for (const Json& tile : Tiles())
            positions.Append(tile.At("HexPosition"));
        return Post(player, "liberationMap/getTileStateSummaries", Json::Object{{"HexPositions", positions}})
            .At("TileStateSummaries");
    }

    Json EndBattle(const Peer& player, const Json& position, bool won = true)
    {
        return Post(player, "liberationMap/endBattle",
                    Json::Object{{"HexPosition", position}, {"CurrentPlayerIsWinner", won}});
    }

    Json::Array Tiles()
    {
        Json::Array tiles;
        Server().Transact(
            [&](server::Context& context) { tiles = context.content.Table("liberation/Map.json").AsArray(); });
        return tiles;
    }

    std::string NationOf(const Peer& player)
    {
        return Post(player, "hello/session", Json::Object{{"authToken", player.token}})
            .At("liberationNationID")
            .AsString();
    }

    int eventId = 0;
    int guildId = 0;
};

// A guild battle's result counts only as paid for with event stamina, which the server counts as the game does (10,
// and 2 more that recharge while a long battle is fought, then one each 15 minutes), and, when won, no sooner than
// the shortest battle after the last. A report sent again is answered again and counts once; one refused changes
// nothing.
TEST_F(FoughtResultsTest, AGuildBattleCountsOnlyAsPaidForAndNoSoonerThanABattle)
{
    const Peer alice = GuildMember("alice");
    const Json first = Report(alice, true, {1, 3, 2}, 1);
    ASSERT_EQ(first.At("newPointsEarned"), 150) << first.Dump();
    EXPECT_EQ(Report(alice, true, {1, 3, 2}, 1), first);

    Later(Second);
    EXPECT_EQ(Report(alice, true, {1, 3, 3}, 2)["errorCode"], "TooSoon");
    Later(4 * Second);
    EXPECT_EQ(Report(alice, true, {1, 3, 3}, 2).At("pointsTotal"), 225);

    // Losses are not held to a battle's pace, as a player who gives up ends one at once, but are paid for too.
    for (int battle = 3; battle <= 12; ++battle)
        EXPECT_EQ(Report(alice, false, {0, 0, 0}, battle).At("pointsTotal"), 225) << battle;
    EXPECT_EQ(Report(alice, false, {0, 0, 0}, 13)["errorCode"], "NotEnoughStamina");
    Later(5 * Second);
    EXPECT_EQ(Report(alice, true, {1, 3, 2}, 13)["errorCode"], "NotEnoughStamina");
    Later(15 * Minute);
    EXPECT_EQ(Report(alice, true, {1, 3, 2}, 13).At("pointsTotal"), 300);
    EXPECT_EQ(Report(alice, true, {1, 3, 2}, 14)["errorCode"], "NotEnoughStamina");
}

// A liberation tile is taken only by a player who was shown it lately, no sooner than the shortest battle after the
// last that they took, and never a nation's last tile. The game's report sent again for a tile that it took is
// answered as it was.
TEST_F(FoughtResultsTest, ALiberationTileIsTakenOnlyAsShownAndNoSoonerThanABattle)
{
    const Peer alice = LogInAs("alice");
    const std::string nation = NationOf(alice);
    const auto holder = [&](const Json& reply) {
        return reply.At("TileStateSummary").ValueOr("NationID", "").AsString();
    };

    EXPECT_EQ(EndBattle(alice, "0,-1")["errorCode"], "NotShown");
    Summaries(alice);
    EXPECT_EQ(holder(EndBattle(alice, "0,-1", false)), "");
    EXPECT_EQ(holder(EndBattle(alice, "0,-1")), nation);
    EXPECT_EQ(EndBattle(alice, "1,-1")["errorCode"], "TooSoon");
    EXPECT_EQ(Summaries(alice).At(1).ValueOr("NationID", ""), "");
    EXPECT_EQ(holder(EndBattle(alice, "0,-1")), nation);
    Later(Second);
    EXPECT_EQ(holder(EndBattle(alice, "1,-1")), nation);

    for (const Json& tile : Tiles())
        if (tile.Find("NationID") && tile.At("NationID") != Json(nation))
        {
            Later(Second);
            EXPECT_EQ(EndBattle(alice, tile.At("HexPosition"))["errorCode"], "LastTile") << tile.Dump();
        }
    Later(30 * Minute);
    EXPECT_EQ(EndBattle(alice, "1,0")["errorCode"], "NotShown");
    Summaries(alice);
    EXPECT_EQ(holder(EndBattle(alice, "1,0")), nation);
}

// What each player was shown, and when they last took a tile, outlast a restart: a battle fought across one takes its
// tile, once, and a restart neither lets a tile that was never shown be taken nor skips the pace of takes.
TEST_F(FoughtResultsTest, ATileShownBeforeARestartIsTakenOnceAfterIt)
{
    const Peer alice = LogInAs("alice");
    const std::string nation = NationOf(alice);
    const auto holder = [&](const Json& reply) {
        return reply.At("TileStateSummary").ValueOr("NationID", "").AsString();
    };
    const Json::Array tiles = Tiles();
    Json some = Json::Array();
    for (size_t index = 0; index < 3; ++index)
        some.Append(tiles.at(index).At("HexPosition"));
    const auto look = [&] {
        EXPECT_FALSE(
            Post(alice, "liberationMap/getTileDetails", Json::Object{{"HexPositions", some}}).Contains("errorCode"));
        int64_t changes = 0;
        Server().Transact([&](server::Context& context) { changes = context.db.TotalChanges(); });
        return changes;
    };
    // The marks are written when new, and not again at every look.
    const int64_t written = look();
    EXPECT_EQ(look(), written);
    EXPECT_EQ(holder(EndBattle(alice, "0,-1")), nation);

    Restart();
    EXPECT_EQ(EndBattle(alice, "1,-1")["errorCode"], "TooSoon");
    EXPECT_EQ(EndBattle(alice, "1,0")["errorCode"], "NotShown");
    Later(Second);
    EXPECT_EQ(holder(EndBattle(alice, "1,-1")), nation);
    // The report sent again, as when its reply was lost, is answered as won and takes nothing more.
    EXPECT_EQ(holder(EndBattle(alice, "1,-1")), nation);
    EXPECT_EQ(EndBattle(alice, "-1,0")["errorCode"], "TooSoon");

    // A mark outlives a restart as long as it would have lived without one.
    Later(30 * Minute);
    Restart();
    EXPECT_EQ(EndBattle(alice, "-1,0")["errorCode"], "NotShown");
}

// One account that takes a tile each second, as fast as it may, holds at most what the other nations' last tiles
// leave, however long it goes on.
TEST_F(FoughtResultsTest, OneAccountNeverHoldsTheWholeMap)
{
    const Peer alice = LogInAs("alice");
    const std::string nation = NationOf(alice);
    for (int round = 0; round < 2; ++round)
    {
        Summaries(alice);
        for (const Json& tile : Tiles())
        {
            Later(Second);
            EndBattle(alice, tile.At("HexPosition"));
        }
    }
    int held = 0;
    const Json summaries = Summaries(alice);
    for (const Json& summary : summaries.AsArray())
        held += summary.ValueOr("NationID", "") == Json(nation);
    EXPECT_EQ(held, std::ssize(Tiles()) - 4);
}

} // namespace
} // namespace engine
