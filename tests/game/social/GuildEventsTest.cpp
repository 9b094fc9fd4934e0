/*
 * Follows guild events through a whole world with its server: scoring, bosses, social nodes,
 * prizes, failed loads and the developer tools. Time moves by skipping the clock, and PollAfter
 * then loads the events again and waits for the answer, so the changes that the skip caused reach
 * the manager. The fixture records the manager's notifications in heard. Win and Activate talk to
 * the services directly, which leaves the manager unaware of a result until a poll or
 * OnNodeUpdated brings it.
 */
#include "engine/core/Clock.h"
#include "game/devtools/guilds/NewGuildEventTestListener.h"
#include "game/net/services/BattleService.h"
#include "game/profile/mail/MailboxService.h"
#include "game/profile/rewards/RewardFactory.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/events/GuildEventService.h"
#include "game/social/events/map/GuildsHexMapTileController.h"
#include "game/social/guilds/GlimmetsGuildServer.h"
#include "game/social/leaderboards/LeaderboardService.h"
#include "support/WorldTest.h"

namespace glimmets
{
namespace
{

using testing::ElementsAre;
using enum GuildEventManager::Notification;

constexpr const char* FirstTile = "Guilds.Siege.T1";
constexpr const char* SocialTile = "Guilds.Siege.T3";

class GuildEventsTest : public WorldTest
{
protected:
    // The clock is set before the world is built, so that the world starts inside the event. The
    // guild exists before the callbacks are registered, so its creation adds nothing to heard.
    void SetUp() override
    {
        // A minute into an event, and so into its boss's first visit.
        Clock::Set(DateTime::Parse("2020-01-04T04:31:00Z").ToUniversalTime());
        WorldTest::SetUp();
        Guilds().CreateGuild("Rollers", "", "", "en", JoinPolicy::Open, {}, {});
        ASSERT_TRUE(AwaitIdle());
        for (const auto kind : EnumValues<GuildEventManager::Notification>())
            Events().RegisterCallback(kind, [this, kind] { heard.push_back(kind); });
    }

    static GlimmetsGuildServer& Guilds() { return *NetworkManager::GuildsServer(); }
    static GuildEventManager& Events() { return GuildEventManager::Instance(); }
    static GuildEvent& Current() { return Require(Events().GetCurrentEvent(), "event"); }

    void PollAfter(TimeSpan span)
    {
        // Lets earlier work finish before clearing, as a late notification would otherwise be
        // counted with this poll. Afterwards heard holds just what this poll caused.
        AwaitIdle();
        heard.clear();
        Clock::Skip(span);
        Events().LoadGuildEvents();
        AwaitIdle();
    }

    /// Absent when the server refuses it. Each battle takes its time, as the server counts no faster.
    static std::optional<SubmitScoreResponse> Win(const char* tile, std::vector<int> objectives, int battle)
    {
        Clock::Skip(TimeSpan::FromSeconds(10));
        std::optional<SubmitScoreResponse> score;
        // Both callbacks may come later, and the first writes to a local, so AwaitIdle must come
        // before the return. The failure callback does nothing and leaves score absent.
        NetworkManager::GetBattleService()->FinishBattle(
            {.won = true,
             .guildEventSubmitScoreRequest = {{true, Current().EventID(), Guilds().MyGuildId, tile, objectives,
                                               battle}}},
            [&](const FinishBattleResponse& reply) { score = reply.submitScoreResponse; }, [] {});
        AwaitIdle();
        return score;
    }

    static int Activate(const char* tile)
    {
        // Stays -1 if no answer comes, which keeps silence apart from success, reported as 0.
        int code = -1;
        NetworkManager::guildEventService()->ActivateSocialNode(
            [&](const ActivateSocialNodeResponsePayload& reply) { code = reply.error ? reply.error->errorCode : 0; },
            Current().EventID(), tile);
        AwaitIdle();
        return code;
    }

    std::vector<GuildEventManager::Notification> heard;
};

TEST_F(GuildEventsTest, AnEventScoresLosesItsBossAndGivesWayToTheNext)
{
    ASSERT_TRUE(Finish(Events().Initialize()));
    EXPECT_TRUE(Events().GetPreviousEvent() && Events().GetNextEvent());
    EXPECT_EQ(Current().GetGumptionManager()->Current(), 10);
    PollAfter(TimeSpan::FromSeconds(5));

    // Each objective that is not zero earns its star, so {1, 0, 4} gives the first and the third.
    const SubmitScoreResponse first = Win(FirstTile, {1, 0, 4}, 1).value();
    EXPECT_EQ(std::pair(first.newPointsEarned, first.newStarsEarned), std::pair(100, 2));
    // The same battle number again is not scored twice: the total stays at 100. Battle 2 is new
    // and adds 25, which makes 125.
    EXPECT_EQ(Win(FirstTile, {1, 0, 4}, 1)->pointsTotal, 100);
    EXPECT_EQ(Win(FirstTile, {1, 0, 0}, 2)->pointsTotal, 125);
    // Hands the server's progress to the manager, which then knows that the first tile is won and
    // unlocks the social tile.
    Events().OnNodeUpdated(FirstTile, first.nodeProgress.value());
    EXPECT_EQ(Current().GetStarStatusForNode(FirstTile), StarStatus(true, false, true));
    EXPECT_TRUE(Tile(SocialTile).IsUnlocked());

    PollAfter(TimeSpan::FromSeconds(5));
    EXPECT_THAT(heard, ElementsAre(BossMobDamaged));
    EXPECT_EQ(Current().GetCurrentEncounter()->Points(), 125);
    GlobalGuildLeaderboardEntry top;
    // The answer is stored in top during the next PollAfter, so top is checked only after that.
    NetworkManager::leaderboardService()->RetrieveGlobalGuildLeaderboardData(
        Current().EventID(), Guilds().MyGuildId, 0,
        [&](const RetrieveGlobalGuildLeaderboardDataResponse& reply) { top = reply.scores.at(0); });

    PollAfter(TimeSpan::FromHours(5));
    EXPECT_EQ(std::pair(top.guildID, top.points), std::pair(Guilds().MyGuildId, int64_t{125}));
    EXPECT_THAT(heard, ElementsAre(BossMobEnded));
    // Together with the 5 hours before, this passes the end of the event. One poll reports the old
    // event's end and the new one's start in this fixed order, and the tiles begin again unwon.
    PollAfter(TimeSpan::FromHours(67));
    EXPECT_THAT(heard, ElementsAre(PlayerDataUpdated, SocialNodesUpdated, BossMobStarted, EventEnded, EventStarted,
                                   EventUpdated));
    EXPECT_FALSE(Tile(FirstTile).IsWon());
}

TEST_F(GuildEventsTest, PrizesComeByMailOnceAfterTheEvent)
{
    ASSERT_TRUE(Finish(Events().Initialize()));
    // 150 points and then 75 each: enough for the boss's first level, and for no computer guild's place.
    for (int battle = 0; battle < 7; ++battle)
        Win(FirstTile, {1, 3, 4}, battle);
    const auto prizeMail = [this] {
        Json::Array mail;
        Server().Transact([&](server::Context& context) {
            for (const server::Row& row :
                 context.db.Query("SELECT message FROM mail WHERE message LIKE '%GUILD_EVENT%'"))
                mail.push_back(Json::Parse(row[0].Text()));
        });
        return mail;
    };
    // The event is still running after 71 hours, so no mail may exist yet. Of the two polls that
    // follow, the second must not send the prizes again.
    PollAfter(TimeSpan::FromHours(71));
    EXPECT_TRUE(prizeMail().empty());
    PollAfter(TimeSpan::FromHours(2));
    PollAfter(TimeSpan::FromHours(1));
    ASSERT_EQ(prizeMail().size(), 1u);
    const Json mail = prizeMail().front();
    EXPECT_EQ(mail["messageArgs"].At(2), "6");
    std::map<std::string, int> prizes;
    for (const Json& reward : mail["rewards"].AsArray())
        prizes[reward["id"].AsString()] = reward["amount"].AsInt();
    EXPECT_EQ(prizes,
              (std::map<std::string, int>{
                  {"INVENTORY.CURRENCY", 2500}, {"INVENTORY.EVENT_CURRENCY", 30}, {"INVENTORY.HARD_CURRENCY", 50}}));
}

TEST_F(GuildEventsTest, ASocialNodeCostsAKeyAndClosesAgain)
{
    ASSERT_TRUE(Finish(Events().Initialize()));
    // The node is still closed, so the server refuses the score and Win returns nothing.
    EXPECT_FALSE(Win(SocialTile, {1, 1, 4}, 1));
    EXPECT_EQ(Activate(SocialTile), GuildEventError::SocialNodeNotEnoughCurrency);
    RewardFactory::Create({"INVENTORY.EVENT_KEY", 2}, ERewardSource::MissionComplete)->Grant();
    EXPECT_EQ(Activate(FirstTile), GuildEventError::SocialNodeMismatch);
    EXPECT_EQ(Activate(SocialTile), 0);
    EXPECT_EQ(Activate(SocialTile), GuildEventError::SocialNodeAlreadyActive);
    // Of the two keys granted, one paid for the activation. The attempt on the wrong kind of tile
    // and the repeated one cost nothing.
    EXPECT_EQ(Current().GetNumberOfOwnedEventKeys(), 1);

    PollAfter(TimeSpan::FromSeconds(5));
    EXPECT_TRUE(Current().IsActiveSocialNode(SocialTile));
    EXPECT_TRUE(Win(SocialTile, {1, 1, 4}, 2));
    // The activation runs out within these 4 hours, and the poll has to report it as well as close
    // the node.
    PollAfter(TimeSpan::FromHours(4));
    EXPECT_THAT(heard, testing::Contains(SocialNodesUpdated));
    EXPECT_FALSE(Current().IsActiveSocialNode(SocialTile));
}

TEST_F(GuildEventsTest, ATileReadsTheEventAsTheManagerHoldsItNow)
{
    ASSERT_TRUE(Finish(Events().Initialize()));
    const std::shared_ptr<BaseMapData> map = Worlds().FindMap(Current().MapName());
    ASSERT_TRUE(map);
    // Searches by tile ID through a projection, because the map is keyed by position and the
    // controller needs the position.
    const auto at = std::ranges::find(map->TilesByPosition(), std::string(SocialTile),
                                      [](const auto& entry) { return entry.second->Id(); });
    ASSERT_NE(at, map->TilesByPosition().end());
    GuildsHexMapTileController tile(*map, {.pos = at->first});
    RewardFactory::Create({"INVENTORY.EVENT_KEY", 1}, ERewardSource::MissionComplete)->Grant();

    // A player who gives up on a failed connection gets an empty answer, which opens nothing.
    tile.ActivateSocialNodeRequestComplete({});
    EXPECT_FALSE(tile.IsSocialNodeActive());

    // A move to another guild brings a new list of events, in new objects; the tile follows those.
    Guilds().LeaveGuild(Guilds().MyGuildId, {}, {});
    AwaitIdle();
    Guilds().CreateGuild("Bouncers", "", "", "en", JoinPolicy::Open, {}, {});
    PollAfter(TimeSpan::FromSeconds(5));
    ASSERT_THAT(heard, testing::Contains(EventUpdated));
    // The key granted before the move to the new guild pays for this.
    tile.LaunchSocialNode();
    AwaitIdle();
    EXPECT_TRUE(tile.IsSocialNodeActive());
    EXPECT_TRUE(tile.IsUnlocked());
    const SubmitScoreResponse won = Win(SocialTile, {1, 0, 0}, 1).value();
    Events().OnNodeUpdated(SocialTile, won.nodeProgress.value());
    EXPECT_EQ(tile.NumStars(), StarStatus(true, false, false));
}

TEST_F(GuildEventsTest, StartUpGoesOnWhenTheLoadFailsAndPollingRecovers)
{
    // The load during start-up meets these faults. Initialize must still finish successfully, only
    // without a current event.
    AddFault({.kind = server::Fault::Kind::DropRequest, .match = "getGuildEvents", .times = 2});
    AddFault({.match = "getGuildEvents"});
    ASSERT_TRUE(Finish(Events().Initialize()));
    EXPECT_FALSE(Events().GetCurrentEvent());
    // The test asks for no load here, so the event can only come from the manager's own polling.
    EXPECT_TRUE(Await([] { return Events().GetCurrentEvent() != nullptr; }, 65));
}

#if GLIMMETS_DEVELOPER
class GuildEventsForDevelopersTest : public GuildEventsTest
{
protected:
    void SetUp() override
    {
        // Set before the base SetUp, which builds the world from the options.
        options.developer = true;
        GuildEventsTest::SetUp();
    }
};

TEST_F(GuildEventsForDevelopersTest, EveryTileCanBeOpenedAtOnceAndTheOverlayShowsChangesForThreeSeconds)
{
    ASSERT_TRUE(Finish(Events().Initialize()));
    EXPECT_FALSE(Tile("Guilds.Siege.T4").IsUnlocked());
    Current().DebugUnlockAllTiles();
    EXPECT_TRUE(Await([] { return Tile("Guilds.Siege.T4").IsUnlocked(); }));
    EXPECT_TRUE(Current().IsNodeWon(FirstTile));

    ASSERT_TRUE(NewGuildEventTestListener::ToggleListener(true));
    const auto overlay = NewGuildEventTestListener::Instance();
    const auto texts = [&] {
        std::vector<std::string> shown;
        for (const auto& notification : overlay->Notifications())
            shown.push_back(notification.text);
        return shown;
    };
    EXPECT_THAT(texts(), ElementsAre("Started listening!"));
    Clock::Skip(TimeSpan::FromSeconds(2.5));
    EXPECT_TRUE(Await([&] { return overlay->Notifications().at(0).color.a < 1; }));
    // A notification lasts 3 seconds, and at 2.5 seconds its alpha is about one half. The
    // tolerance allows for the time that passes while frames run; the colour itself does not
    // change.
    EXPECT_NEAR(overlay->Notifications().at(0).color.a, 0.5f, 0.1f);
    EXPECT_EQ(overlay->Notifications().at(0).color.r, 1);
    Clock::Skip(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Await([&] { return overlay->Notifications().empty(); }));

    // A second call with the same argument switches the listener off, returns false and leaves no
    // instance.
    EXPECT_FALSE(NewGuildEventTestListener::ToggleListener(true));
    EXPECT_FALSE(NewGuildEventTestListener::Instance());
}
#endif

TEST(BossMobTest, PointsWearDownTheLevelsAndTheLastRepeats)
{
    const std::string time = "2020-01-01T00:00:00Z";
    // One encounter with ID 0, and a boss whose two levels have 100 and 200 hit points.
    BossMob boss({{{0, 0, 0, time, time}}, {{1, {{100, {}}, {200, {}}}}}});
    const BossMobEncounter& encounter = *boss.Encounters().at(0);
    // Points are running totals, not additions. At 250, the first level takes 100 and the second
    // loses 150 of its 200, leaving 50. At 450, both levels have taken 300, and the remaining 150
    // come off a repeated last level, again leaving 50.
    for (const auto [points, level, left, full] :
         {std::array{0, 0, 100, 100}, {250, 1, 50, 200}, {300, 1, 200, 200}, {450, 1, 50, 200}, {500, 2, 200, 200}})
    {
        // Updates for the unknown encounters -1 and 1 follow the real one, so if their 7 points
        // reached encounter 0 the check below would fail.
        for (const int id : {0, -1, 1})
            boss.UpdateBossMob({.encounterID = id, .points = id == 0 ? points : 7});
        EXPECT_EQ(std::tuple(encounter.Level(), encounter.CurrentHP(), encounter.MaxHP()),
                  std::tuple(level, left, full))
            << points;
    }
}

} // namespace
} // namespace glimmets
