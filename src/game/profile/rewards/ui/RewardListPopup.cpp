/*
 * Runs the list of received rewards as a chain: Show prepares the list, AddNextNode takes one
 * reward off its front, adds a hidden row and opens a reveal popup over it, and OnRewardRevealed
 * shows the row and starts the next. The shrinking RewardsToShow in the shared context is the only
 * record of progress. After the last row the notification "RewardsShown" goes out, either once the
 * row has settled or when the popup is hidden before that.
 */
#include "game/profile/rewards/ui/RewardListPopup.h"

#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/tween/Tweener.h"
#include "game/assets/AsyncAssetLoader.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/results/PostBattleController.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/maps/data/BaseTileData.h"
#include "game/profile/rewards/ui/RewardRevealPopup.h"
#include "game/ui/UIUtils.h"
#include "game/ui/grids/UIGrid.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

using ContextData = PostBattleController::ContextData;

REGISTER_TYPE(RewardListItem, Component);
REGISTER_MENU(RewardListPopup, MenuBase, "UI/Rewards/RewardListPopup");

void RewardListItem::Describe(Type<RewardListItem>& type)
{
    type.Field("Target", &RewardListItem::Target);
    type.Field("IconLoader", &RewardListItem::IconLoader);
    type.Field("background", &RewardListItem::background);
    type.Field("label", &RewardListItem::label);
    type.OptionalField("OpenTarget", &RewardListItem::OpenTarget);
}

// The row object itself stays active, so it keeps its place in the grid and its Target can be used
// while nothing of it is seen.
void RewardListItem::SetShown(bool shown) const
{
    background->SetActive(shown);
    label->GetObject().SetActive(shown);
}

void RewardListPopup::Describe(Type<RewardListPopup>& type)
{
    type.Field("grid", &RewardListPopup::grid);
    type.Field("header", &RewardListPopup::header);
    type.Field("listItemPrefab", &RewardListPopup::listItemPrefab);
    type.Field("RewardObjectLocator", &RewardListPopup::RewardObjectLocator);
    type.OptionalField("StatsButton", &RewardListPopup::StatsButton);
    type.Field("continueButton", &RewardListPopup::continueButton);
    type.Field("rowsInView", &RewardListPopup::rowsInView);
    type.Method("OnContinue", &RewardListPopup::OnContinue);
}

void RewardListPopup::Show(const MenuContext&)
{
    const auto context = ContextAs<ContextData>();
    header->SetText(LocalizeUtils::GetString(context->RewardsHeaderTag));
    // The game's own popup carries no statistics button: a battle's statistics are for developers, who reach them
    // through their own tools.
    if (StatsButton)
        StatsButton->SetActive(context->CompletedArenaData != nullptr);
    // A controller brings buttons of its own.
    continueButton->SetActive(!context->Controller);
    // Seven rewards stay as they are, eight are merged. This has to come before FitRows, which
    // needs the final number of rows, and FitRows before AddNextNode, which shortens the list.
    if (context->RewardsToShow.size() > MaxRewardCount)
        RewardBase::ConsolidateList(context->RewardsToShow);
    RewardBase::SortListByTierAscending(context->RewardsToShow);
    FitRows(context->RewardsToShow.size());
    Layout::Update(GetObject());
    AddNextNode();
}

void RewardListPopup::FitRows(size_t count) const
{
    // With room for 5 rows, 4 rewards give 5 / 5 = 1 and 10 give 5 / 10 = 0.5. The maximum keeps a
    // short list from being enlarged.
    grid->GetTransform().SetLocalScale(Vector3::one * (rowsInView / std::max(rowsInView, float(count))));
}

void RewardListPopup::AddNextNode()
{
    std::vector<RewardPtr>& rewards = ContextAs<ContextData>()->RewardsToShow;
    // Met only when the popup opens with nothing to show, since OnRewardRevealed tests for the end
    // itself.
    if (rewards.empty())
        return AnnounceAllShown();
    const auto reveal = std::make_shared<RewardRevealPopup::Context>();
    // The reveal's context holds the reward from here on, as the next line drops it from the list.
    reveal->rewardToDisplay = rewards.front();
    rewards.erase(rewards.begin());

    activeListItem = UIUtils::AddChild(*grid, listItemPrefab)->GetComponent<RewardListItem>();
    activeListItem->Hide();
    activeListItem->SetName(fmt::format("item{}", nameIndex++));
    activeListItem->Setup(*reveal->rewardToDisplay);
    // Gives the new row its place before the reveal popup gets its Target.
    grid->Reposition();

    reveal->rewardTarget = activeListItem->Target;
    reveal->openTarget = activeListItem->OpenTarget;
    reveal->iconLoader = activeListItem->IconLoader;
    if (reveal->rewardToDisplay->Has3DIcon())
        reveal->rewardLocator = RewardObjectLocator;
    // Closes the chain: the end of this reveal leads to the next row.
    reveal->onRewardRevealed = {this, &RewardListPopup::OnRewardRevealed};
    MenuManager::Instance().Push<RewardRevealPopup>(reveal, MenuManager::Options::None);
}

void RewardListPopup::OnRewardRevealed(const Handle<RewardRevealNode>&)
{
    // Cleared first, because AddNextNode below stores the next row in the same member.
    const Handle<RewardListItem> row = std::exchange(activeListItem, nullptr);
    row->Show();
    if (ContextAs<ContextData>()->RewardsToShow.empty())
    {
        // Set before the routine starts, which would otherwise find nothing to announce if the row
        // has already settled.
        announcing = true;
        StartRoutine(AnnounceOnceSettled(row));
    }
    else
        AddNextNode();
}

Routine RewardListPopup::AnnounceOnceSettled(Handle<RewardListItem> row)
{
    // What opens on the news, such as a tutorial card, would otherwise cover the last row while it still pops in.
    co_await Until([row] {
        // A row that is gone counts as settled. Looping tweens are left out, as they would hold
        // the news back for good.
        return !row || std::ranges::none_of(row->GetComponentsInChildren<Tweener>(), [](const Handle<Tweener>& tween) {
            return tween->style == Tweener::Style::Once && tween->IsPlaying();
        });
    });
    // The routine and Hide both take the flag this way, so whichever comes first announces and the
    // other does nothing.
    if (std::exchange(announcing, false))
        AnnounceAllShown();
}

MenuContext RewardListPopup::Hide()
{
    // Leaving at once still tells of the list, or the lessons that wait for it would never come.
    if (std::exchange(announcing, false))
        AnnounceAllShown();
    return MenuBase::Hide();
}

void RewardListPopup::AnnounceAllShown() const
{
    const auto context = ContextAs<ContextData>();
    RewardArgs args;
    args.rewardHeader = context->RewardsHeaderTag;
    // Without a battle or its mission the id stays absent, and the notification carries the header
    // alone.
    if (context->CompletedArenaData && context->CompletedArenaData->missionData)
        args.missionID = context->CompletedArenaData->missionData->Id();
    EventManager::NotifyEvent("RewardsShown", args);
}

void RewardListPopup::OnContinue()
{
    // A reveal may still lie on top, and the Pop that follows has to take off this popup.
    MenuManager::Instance().PopUntil<RewardListPopup>();
    MenuManager::Instance().Pop();
}

void RewardListPopup::OnNavigationBack()
{
    PostBattleController::Continue(*this);
}

} // namespace glimmets
