/*
 * Leads the player through a level-up as a small state machine, advanced once per frame: a pause,
 * the reward nodes, then granting and saving. Showing the menu gathers the rewards as pending and
 * starts the sequence. Granting waits until the network is free, and the callback of the save sets
 * the flag that lets the player leave.
 */
#include "game/battle/results/LevelUpFanfare.h"

#include "engine/widgets/text/Label.h"
#include "game/battle/results/PvePostBattleController.h"
#include "game/data/Database.h"
#include "game/devtools/analytics/PlayerObjects.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/rewards/ui/UIMissionRewardNode.h"
#include "game/profile/tables/PlayerLevelRewardDatabaseItem.h"
#include "game/ui/UIUtils.h"
#include "game/ui/grids/UIGrid.h"

namespace glimmets
{

REGISTER_MENU(LevelUpFanfare, PostBattleMenuBase, "UI/Results/LevelUpFanfare");

void LevelUpFanfare::Describe(Type<LevelUpFanfare>& type)
{
    type.Field("LevelNumber", &LevelUpFanfare::LevelNumber);
    type.Field("RewardsGrid", &LevelUpFanfare::RewardsGrid);
    type.Field("RewardNodePrefab", &LevelUpFanfare::RewardNodePrefab);
    type.Field("IntroDisplayDelay", &LevelUpFanfare::IntroDisplayDelay);
    type.Field("RewardDisplayDelay", &LevelUpFanfare::RewardDisplayDelay);
}

void LevelUpFanfare::Show(const MenuContext& context)
{
    Reporting::Report("player_level", {Reporting::MenuZRVObject(), Reporting::PlayerStatsZRVObject()});
    // The exchange stores the new context and yields the old one. If they are equal, the sequence
    // goes on where it was and no reward is queued twice, though the report above is sent each
    // time.
    if (std::exchange(shownContext, context) == context)
        return;
    const auto levels = ContextAs<PvePostBattleController::PveContextData>();
    hasAwarded = false;
    UIUtils::ClearChildren(*RewardsGrid);
    LoadRewards(levels->CurrentPlayerLevel, levels->NextPlayerLevel);
    LevelNumber->SetText(Format(LocalizeUtils::Locale(), "{0:N0}", levels->NextPlayerLevel));
    currentState = EState::Intro;
}

void LevelUpFanfare::LoadRewards(int fromLevel, int toLevel)
{
    const auto& table = Database::Instance().GetItem<PlayerLevelRewardDatabaseItem>();
    rewardsToDisplay.clear();
    // The old level is left out and the new one included: going from 4 to 6 collects the rewards
    // of levels 5 and 6.
    for (int level = fromLevel + 1; level <= toLevel; ++level)
        std::ranges::copy(table.RewardsForLevel(level), std::back_inserter(rewardsToDisplay));
    // Merged before they are queued, so that the nodes shown and the rewards granted come from the
    // same list.
    RewardBase::ConsolidateList(rewardsToDisplay);
    for (const RewardPtr& reward : rewardsToDisplay)
        Game::user()->AddPendingReward(reward);
}

void LevelUpFanfare::Update()
{
    // While time is left a frame only counts down. The step itself runs in the first frame that
    // finds the timer used up.
    if (secondsUntilUpdate > 0)
        secondsUntilUpdate -= Time::DeltaTime();
    else if (currentState == EState::Intro)
    {
        currentState = EState::RewardDisplay;
        // Set on leaving the intro, so the delay passes before the rewards appear.
        secondsUntilUpdate = IntroDisplayDelay;
    }
    else if (currentState == EState::RewardDisplay)
        DisplayRewards();
    else if (currentState == EState::TrySave)
        TrySave();
}

void LevelUpFanfare::DisplayRewards()
{
    // Takes the list away as it is walked, leaving the member empty.
    for (const RewardPtr& reward : std::exchange(rewardsToDisplay, {}))
        UIUtils::AddChild(*RewardsGrid, RewardNodePrefab)->GetComponent<UIMissionRewardNode>()->Init(reward);
    RewardsGrid->Reposition();
    // Centres the row by moving it left by half the distance between its first and last cell:
    // three cells of width 100 give -100.
    RewardsGrid->GetTransform().SetLocalPosition(
        {-RewardsGrid->cellWidth * float(RewardsGrid->GridWidth() - 1) / 2, 0, 0});
    currentState = EState::TrySave;
}

void LevelUpFanfare::TrySave()
{
    // The hub drops what it is given while a request that the player waits for is pending.
    if (NetworkManager::Instance()->IsUIDesired())
        return;
    // Set before the request goes out, so that no later frame grants and saves again, and so that
    // the callback's state is not overwritten.
    currentState = EState::WaitForReward;
    Game::user()->GrantPendingRewards(ERewardSource::PlayerLevelUp);
    Game::user()->ClearPendingRewards();
    NetworkManager::SavePlayer({this, &LevelUpFanfare::OnSaved});
}

void LevelUpFanfare::OnSaved(const bool& success)
{
    if (!success)
        return;
    currentState = EState::Done;
    // From here on the menu counts as completed, and navigating back continues to what follows.
    hasAwarded = true;
    secondsUntilUpdate = RewardDisplayDelay;
}

void LevelUpFanfare::OnNavigationBack()
{
    if (IsCompleted())
        PostBattleController::Continue(*this);
}

} // namespace glimmets
