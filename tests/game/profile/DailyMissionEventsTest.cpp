/*
 * Sends mission events by name and checks both places where they show: the profile's
 * ready-to-claim list and the announcement on screen.
 */
#include "game/foundation/EventManager.h"
#include "game/profile/daily/DailyMissionsEventManager.h"
#include "game/profile/daily/DailyMissionsManager.h"
#include "game/profile/daily/DailyMissionsProfileDataManager.h"
#include "support/MenuTest.h"
#include "support/PlayerTest.h"

namespace glimmets
{

namespace
{

using DailyMissionEventsTest = WithMenus<PlayerTest>;

TEST_F(DailyMissionEventsTest, AnEventCompletesItsMissionAndIsAnnouncedOnce)
{
    DailyMissionsManager::Instance().Initialize();
    DailyMissionsEventManager::Instance().Initialize();

    EventManager::NotifyEvent("DailyMissions.EquipGear");
    Settle();
    // Comparing the whole list also fails if the event completes any other mission.
    EXPECT_EQ(DailyMissionsProfileDataManager::Instance().GetReadyToClaimDailyMissionsList(),
              std::vector<std::string>{"EquipGear"});
    EXPECT_TRUE(Shows("Daily mission"));
    // The first announcement must be gone before the repeat, or the check after it would see the
    // old one.
    RunFor(3);
    EXPECT_FALSE(Shows("Daily mission"));

    EventManager::NotifyEvent("DailyMissions.EquipGear");
    Settle();
    EXPECT_FALSE(Shows("Daily mission"));

    // Another mission is still announced, so the silence above came from the repeat, not from
    // announcements having stopped.
    EventManager::NotifyEvent("DailyMissions.LevelUp");
    Settle();
    EXPECT_TRUE(Shows("Daily mission"));
}

} // namespace

} // namespace glimmets
