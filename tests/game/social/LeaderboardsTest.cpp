/*
 * Checks the rows that a leaderboard list builds from the scores it receives, the countdown on the
 * stand-alone screen and the event's stop time.
 */
#include "engine/core/Clock.h"
#include "game/social/leaderboards/LeaderboardManager.h"
#include "game/social/leaderboards/LeaderboardMenus.h"
#include "game/social/leaderboards/TopListProviders.h"
#include "game/social/screens/GuildBaseMenu.h"
#include "support/MenuTest.h"
#include "support/PlayerTest.h"

namespace glimmets
{
namespace
{

using LeaderboardsTest = WithMenus<PlayerTest>;

TEST_F(LeaderboardsTest, EveryTierUpToARankGetsAHeader)
{
    MenuManager::Instance().Push<GuildBaseMenu>();
    Settle();
    const auto list = MenuManager::Instance().Peek()->GetComponentInChildren<TopPlayersListProvider>();
    Tap("TopPlayers");
    const int me = NetworkManager::DataServer()->UserId();

    // Five scores give eight rows, so three are headers. The player's row has those three and
    // three better players before it, which makes its index 6.
    list->OnDataReceived({.scores = {{.rank = 1}, {.rank = 2}, {.rank = 3}, {.rank = 4, .playerID = me}, {.rank = 5}}});
    EXPECT_EQ(list->DataCount(), 8);
    EXPECT_EQ(list->GetMyRankIndex(), 6);

    // A lone score at rank 5 still brings all three headers, hence 3 + 1 rows. The player is not
    // among the scores, so the index is -1.
    list->OnDataReceived({.scores = {{.rank = 5}}});
    EXPECT_EQ(list->DataCount(), 4);
    EXPECT_EQ(list->GetMyRankIndex(), -1);
}

TEST_F(LeaderboardsTest, TheStandAloneScreenCountsDownOnItsBanner)
{
    const auto context = std::make_shared<LeaderboardMenu::LeaderboardMenuContext>();
    // 79.5 hours are 3 days and 7.5 hours. The spare half hour keeps the "03:07:" steady while the
    // screen settles.
    context->EndTime = Clock::Now().AddHours(79.5);
    MenuManager::Instance().Push<LeaderboardMenu>(context);
    Settle();
    const auto timer = MenuManager::Instance().Peek()->GetComponentInChildren<LeaderboardEventTimer>();
    EXPECT_THAT(timer->GetComponentInChildren<Label>()->Text(), testing::StartsWith("03:07:"));
}

TEST_F(LeaderboardsTest, TheStopTimeComesFromTheSchedule)
{
    LeaderboardManager::Instance().Initialize();
    EXPECT_EQ(LeaderboardManager::Instance().eventStopTime, DateTime(2030, 1, 1));
}

} // namespace
} // namespace glimmets
