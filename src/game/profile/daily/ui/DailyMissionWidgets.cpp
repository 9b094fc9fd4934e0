/*
 * Shows the state of the daily missions and acts on the player's taps. A timer counts down to the
 * end of the day, a button for each mission fills itself from the definition and the record, and
 * the dailies button shows how many rewards are waiting. Collecting is not done by the mission's
 * button: it hands the mission's id to its click event. The Describe methods register fields and
 * methods under text names, so a renamed member needs its entry kept in step.
 */
#include "game/profile/daily/ui/DailyMissionWidgets.h"

#include "engine/core/Clock.h"
#include "game/battle/BattleManager.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/list/HeroImprovePanel.h"
#include "game/items/gummies/ui/UIGummySelect.h"
#include "game/maps/data/TowersMapData.h"
#include "game/profile/daily/DailyMissionsManager.h"
#include "game/profile/daily/DailyMissionsProfileDataManager.h"
#include "game/profile/daily/ui/DailyMissionsMenu.h"
#include "game/ui/UIUtils.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{

// An amount of 0 hides the whole group, not just the number.
void ShowReward(Label& label, SceneObject& group, int amount)
{
    label.SetText(std::to_string(amount));
    group.SetActive(amount != 0);
}

} // namespace

REGISTER_TYPE(DailyMissionsTimer, Component);
REGISTER_TYPE(UIDailyMissionsButton, Component);
REGISTER_TYPE(UIMetaRewardPanel, Component);
REGISTER_TYPE(UIDailiesButton, Component);

void DailyMissionsTimer::Describe(Type<DailyMissionsTimer>& type)
{
    type.Field("timeLeftLabel", &DailyMissionsTimer::timeLeftLabel);
}

void DailyMissionsTimer::Init()
{
    // Ends just short of midnight, so the time left stays below a full day and starts at 23:59:59
    // at most. The end is set once, here; the timer does not move on to the next day by itself.
    endTime = Clock::Today().AddDays(1) - TimeSpan(1);
    UpdateTimeLeft();
}

void DailyMissionsTimer::UpdateTimeLeft()
{
    // Past the end the difference is negative, so it is held at zero and the label stays at
    // 00:00:00. With 2 hours, 5 minutes and 9 seconds left it reads 02:05:09.
    const TimeSpan left = std::max(endTime - Clock::Now(), TimeSpan::Zero());
    timeLeftLabel->SetText(fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
}

void UIDailyMissionsButton::Describe(Type<UIDailyMissionsButton>& type)
{
    type.Field("description", &UIDailyMissionsButton::description);
    type.Field("counter", &UIDailyMissionsButton::counter);
    type.Field("completedCount", &UIDailyMissionsButton::completedCount);
    type.Field("softCurrency", &UIDailyMissionsButton::softCurrency);
    type.Field("softCurrencyReward", &UIDailyMissionsButton::softCurrencyReward);
    type.Field("gumption", &UIDailyMissionsButton::gumption);
    type.Field("virtualItemRewardCount", &UIDailyMissionsButton::virtualItemRewardCount);
    // Optional, so Init checks for it before use, unlike the other fields.
    type.OptionalField("goButton", &UIDailyMissionsButton::goButton);
    type.Method("CollectPrize", &UIDailyMissionsButton::CollectPrize);
    type.Method("GoToMission", &UIDailyMissionsButton::GoToMission);
    type.Method("SayWhereToGo", &UIDailyMissionsButton::SayWhereToGo);
}

// Must name the same menus as JumpToMenu: one listed only here would give an enabled button that
// does nothing, one only there a button that stays disabled.
bool UIDailyMissionsButton::CanJumpTo(std::string_view menu)
{
    return menu == "CampaignHexMapMenu" || menu == TowerMenu || menu == "HeroImprovePanel" || menu == "UIGummySelect";
}

// Sets every part anew, including what is hidden or disabled, so a button can be filled again for
// another mission.
void UIDailyMissionsButton::Init(const std::string& missionName)
{
    missionId = missionName;
    SetName(missionId);
    const DailyMissionsManager& missions = DailyMissionsManager::Instance();
    const std::string& goal = missions.GetNumRepeatable(missionId);
    const std::string& key = missions.GetMissionDescription(missionId);
    // With a goal of "5" and two times done the counter reads "2/5", and the goal is also put into
    // the description. With "0" the counter is hidden and the description takes no number.
    const bool isRepeatable = goal != "0";
    counter->SetActive(isRepeatable);
    if (isRepeatable)
        completedCount->SetText(DailyMissionsProfileDataManager::Instance().GetTimesMissionDone(missionId) + "/" +
                                goal);
    description->SetText(isRepeatable ? LocalizeUtils::GetString(key, goal) : LocalizeUtils::GetString(key));
    ShowReward(*softCurrencyReward, *softCurrency, missions.GetMissionCurrencyReward(missionId));
    ShowReward(*virtualItemRewardCount, *gumption, missions.GetMissionVirtualItemRewardCount(missionId));
    if (goButton)
        goButton->SetIsEnabled(CanJumpTo(missions.GetMissionMenu(missionId)));
}

// A quick second tap on Collect belongs to the mission just collected: it must neither collect the one that has moved
// up nor lead away while the rewards of the first are on their way in.
void UIDailyMissionsButton::CollectPrize()
{
    // The id is passed as a copy, so a listener that fills this button with another mission still
    // has the one that was tapped.
    if (!IsStrayTap())
        onButtonClickEvent(std::string(missionId));
}

void UIDailyMissionsButton::GoToMission()
{
    if (!IsStrayTap())
        JumpToMenu();
}

void UIDailyMissionsButton::JumpToMenu() const
{
    // Read from the definition at the tap. A menu that matches no branch opens nothing.
    const std::string& menu = DailyMissionsManager::Instance().GetMissionMenu(missionId);
    if (menu == "CampaignHexMapMenu")
        BattleManager::ShowCampaignMenu();
    else if (menu == TowerMenu)
        BattleManager::ShowTowersMapMenu(TowersMapData::GetCurrentId().value_or(""));
    else if (menu == "HeroImprovePanel")
        MenuManager::Instance().Push<HeroImprovePanel>();
    else if (menu == "UIGummySelect")
        MenuManager::Instance().Push<UIGummySelect>();
}

void UIDailyMissionsButton::SayWhereToGo() const
{
    if (IsStrayTap())
        return;
    const std::string& key = DailyMissionsManager::Instance().GetMissionDescription(missionId);
    // Each description needs a second text under the same key with _WHERE added, which says where
    // the mission is done.
    UIUtils::ShowMessage(LocalizeUtils::GetString(key), LocalizeUtils::GetString(key + "_WHERE"));
}

void UIMetaRewardPanel::Describe(Type<UIMetaRewardPanel>& type)
{
    type.Method("CollectMetaReward", &UIMetaRewardPanel::CollectMetaReward);
}

void UIDailiesButton::Describe(Type<UIDailiesButton>& type)
{
    type.Field("rewardsIndicatorText", &UIDailiesButton::rewardsIndicatorText);
    type.Field("rewardsIndicator", &UIDailiesButton::rewardsIndicator);
    type.Method("OnClick", &UIDailiesButton::OnClick);
    type.Method("UpdateUnclaimedRewardsIndicator", &UIDailiesButton::UpdateUnclaimedRewardsIndicator);
}

void UIDailiesButton::OnClick()
{
    // A second tap while the menu is open does not put another one on top.
    MenuManager::Instance().PushIfNoneActive<DailyMissionsMenu>();
}

void UIDailiesButton::UpdateUnclaimedRewardsIndicator()
{
    const DailyMissionsProfileDataManager& progress = DailyMissionsProfileDataManager::Instance();
    // The meta reward counts as 1 and is ready only once no mission is unclaimed, so the two
    // numbers are never both above 0. Three missions to collect show 3; the meta reward alone
    // shows 1.
    const int waiting =
        std::max(progress.GetNumberOfReadyToClaimDailyMissions(), int(progress.IsMetaRewardReadyToBeCollected()));
    rewardsIndicator->SetActive(waiting > 0);
    rewardsIndicatorText->SetText(std::to_string(waiting));
}

} // namespace glimmets
