/*
 * Builds the daily missions screen from stored progress and rebuilds the whole list, not single
 * rows, when a mission is collected. Show subscribes to the reward panel, fills the screen and
 * starts a one-second tick for the countdown. A card's click event leads to RevealReward, which
 * records the collection, rebuilds the list and then shows what the mission gave. Progress itself
 * lives in DailyMissionsProfileDataManager; besides its widgets the menu keeps only the cheat flag
 * and the time of the tap behind a rebuild.
 */
#include "game/profile/daily/ui/DailyMissionsMenu.h"

#include "engine/core/Time.h"
#include "game/battle/results/PostBattleController.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/maps/data/TowersMapData.h"
#include "game/profile/ItemIds.h"
#include "game/profile/daily/DailyMissionsManager.h"
#include "game/profile/daily/DailyMissionsProfileDataManager.h"
#include "game/profile/rewards/RewardFactory.h"
#include "game/profile/rewards/ui/RewardListPopup.h"
#include "game/ui/UIUtils.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{

DailyMissionsProfileDataManager& Progress()
{
    return DailyMissionsProfileDataManager::Instance();
}

} // namespace

REGISTER_MENU(DailyMissionsMenu, MenuBase, "UI/Daily/Missions");

void DailyMissionsMenu::Describe(Type<DailyMissionsMenu>& type)
{
    type.Field("list", &DailyMissionsMenu::list);
    type.Field("dailiesGrid", &DailyMissionsMenu::dailiesGrid);
    type.Field("dailyMissionsButtonPrefab", &DailyMissionsMenu::dailyMissionsButtonPrefab);
    type.Field("dailyMissionsCompletedButtonPrefab", &DailyMissionsMenu::dailyMissionsCompletedButtonPrefab);
    type.Field("allMissionsComplete", &DailyMissionsMenu::allMissionsComplete);
    type.Field("metaRewardPanel", &DailyMissionsMenu::metaRewardPanel);
    type.Field("dailiesTitle", &DailyMissionsMenu::dailiesTitle);
    type.Field("dailiesDescription", &DailyMissionsMenu::dailiesDescription);
    type.Field("dailiesCompletedCount", &DailyMissionsMenu::dailiesCompletedCount);
    type.Field("dailyMissionsTimer", &DailyMissionsMenu::dailyMissionsTimer);
    type.Method("OnExitPressed", &DailyMissionsMenu::OnExitPressed);
    type.Method("CompleteAllMissions", &DailyMissionsMenu::CompleteAllMissions);
}

void DailyMissionsMenu::Show(const MenuContext&)
{
    // Dropping this menu's earlier handler first leaves one subscription however often Show runs,
    // so one tap cannot collect the meta reward twice.
    metaRewardPanel->onCollectMetaClickEvent.RemoveAll(this);
    metaRewardPanel->onCollectMetaClickEvent += {this, &DailyMissionsMenu::CollectMetaReward};
    SetUpMenuElements();
    StartTimers();
}

MenuContext DailyMissionsMenu::Hide()
{
    // Ends the tick that StartTimers scheduled, so the countdown is not updated for a hidden
    // screen.
    CancelInvoke();
    return MenuBase::Hide();
}

void DailyMissionsMenu::StartTimers()
{
    // The first tick comes after one second. Show calls SetUpMenuElements before this, so the
    // timer has been through Init by the time UpdateTimeLeft runs.
    InvokeRepeating("UpdateDailyMissions", 1, 1, {this, &DailyMissionsMenu::UpdateDailyMissions});
}

void DailyMissionsMenu::SetUpMenuElements()
{
    // Each call makes its cards anew, so the old ones must go first or every rebuild would list
    // the missions again.
    UIUtils::ClearChildren(*dailiesGrid);
    ShowMetaReward();
    dailiesTitle->SetText(LocalizeUtils::GetString("DAILY_MISSIONS_TITLE"));
    dailiesDescription->SetText(LocalizeUtils::GetString("DAILY_MISSIONS_DESCRIPTION"));

    std::vector<std::string> missions = Progress().GetUnclaimedDailyMissionsList();
    // Completed missions move to the front while both groups keep their own order: with A open, B
    // complete, C open and D complete, the cards come as B, D, A, C.
    std::ranges::stable_partition(missions,
                                  [](const std::string& id) { return Progress().isDailyMissionComplete(id); });
    list->SetActive(!missions.empty());
    for (const std::string& id : missions)
        AddDailyMission(id);

    // Read after the cards are added, because with the cheat on AddDailyMission completes
    // missions, and the count has to include them.
    dailiesCompletedCount->SetText(LocalizeUtils::GetString(
        "DAILY_MISSIONS_COUNT", Progress().getCompletedMissionsCount(), Progress().getNumberOfTotalMissions()));
    dailyMissionsTimer->Init();
}

void DailyMissionsMenu::AddDailyMission(const std::string& missionId)
{
    // The cheat has to act before isCompleted is read below, so that the card is made from the
    // completed template. It also completes tower missions that the next check keeps off the list.
    if (cheatAllMissionsComplete && !Progress().isDailyMissionComplete(missionId))
        Progress().SetDailyMissionCompleted(missionId);
    if (!CheckForValidMission(missionId))
        return;
    const bool isCompleted = Progress().isDailyMissionComplete(missionId);
    const Handle<SceneObject> card =
        UIUtils::AddChild(*dailiesGrid, isCompleted ? dailyMissionsCompletedButtonPrefab : dailyMissionsButtonPrefab);
    const auto button = card->GetComponent<UIDailyMissionsButton>();
    button->Init(missionId);
    // Has a value only while RevealReward rebuilds the list. Cards made by Show or by the cheat
    // are not marked, so their first tap is never taken for the tail of a double tap.
    if (rebuiltByTapAt)
        button->MovedUnderTap(*rebuiltByTapAt);
    button->onButtonClickEvent += {this, &DailyMissionsMenu::RevealReward};
}

// A mission with any other menu passes without a look at the tower data. One whose menu is
// "ChallengeSelectMenu" passes only if TowersMapData has a current id.
bool DailyMissionsMenu::CheckForValidMission(const std::string& missionId)
{
    return DailyMissionsManager::Instance().GetMissionMenu(missionId) != UIDailyMissionsButton::TowerMenu ||
           TowersMapData::GetCurrentId().has_value();
}

void DailyMissionsMenu::ShowMetaReward() const
{
    metaRewardPanel->GetObject().SetActive(Progress().IsMetaRewardReadyToBeCollected());
    allMissionsComplete->SetActive(Progress().IsMetaRewardCollected());
}

void DailyMissionsMenu::RevealReward(const std::string& missionId)
{
    // Must be read before the mission is marked as collected; afterwards the second test would
    // fail and the rewards would not be shown.
    const bool isCollectable =
        Progress().isDailyMissionComplete(missionId) && !Progress().isDailyMissionCollected(missionId);
    Progress().SetDailyMissionCollected(missionId);
    // The rebuild drops the collected mission and the cards below it move up, so the new cards are
    // told when the tap came. The value is cleared right after, or a later rebuild would mark its
    // cards with an old tap.
    rebuiltByTapAt = Time::PreciseUnscaledNow();
    SetUpMenuElements();
    rebuiltByTapAt.reset();
    if (isCollectable)
        ShowRewards(missionId);
}

void DailyMissionsMenu::ShowRewards(const std::string& missionId)
{
    // As they were granted; the list only shows them.
    const DailyMissionsManager& missions = DailyMissionsManager::Instance();
    // Parts that the mission lacks are left out: with no item, a currency reward of 50 and 0 XP,
    // the list holds a single entry, 50 of the soft currency.
    std::vector<RewardedItem> items;
    if (const std::string& item = missions.GetMissionVirtualItemReward(missionId); !item.empty())
        items.push_back({item, missions.GetMissionVirtualItemRewardCount(missionId)});
    if (const int currency = missions.GetMissionCurrencyReward(missionId); currency > 0)
        items.push_back({ItemIds::SoftCurrency, currency});
    if (const int xp = missions.GetMissionXPReward(missionId); xp > 0)
        items.push_back({RewardFactory::PLAYER_XP_REWARD, xp});
    const auto context = std::make_shared<PostBattleController::ContextData>();
    context->RewardsHeaderTag = "DAILY_MISSIONS_REWARDS";
    context->RewardsToShow = RewardFactory::CreateAll(items, ERewardSource::None);
    // Tested on what the factory made, so a mission without anything to show opens no empty popup.
    if (!context->RewardsToShow.empty())
        MenuManager::Instance().Push<RewardListPopup>(context);
}

void DailyMissionsMenu::CollectMetaReward()
{
    Progress().SetMetaRewardCollected();
    // The mission cards do not depend on the meta reward, so refreshing the panel and the "all
    // complete" object is enough.
    ShowMetaReward();
}

void DailyMissionsMenu::OnExitPressed()
{
    MenuManager::Instance().Close(*this);
}

void DailyMissionsMenu::CompleteAllMissions()
{
    // Nothing here clears the flag again, so later rebuilds of this menu complete missions too.
    // The rebuild below does the actual work, through AddDailyMission.
    cheatAllMissionsComplete = true;
    SetUpMenuElements();
}

} // namespace glimmets
