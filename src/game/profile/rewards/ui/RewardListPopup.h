// Shows what the player has received, one reward after the other and the grandest last. It grants nothing. Its
// context is a PostBattleController::ContextData, whose RewardsToShow it uses up.
#pragma once

#include "game/foundation/EventManager.h"
#include "game/profile/rewards/RewardBase.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class AsyncTextureLoader;
class RewardRevealNode;
class UIGrid;

/// One row of the list.
class RewardListItem : public Component
{
public:
    static void Describe(Type<RewardListItem>& type);

    void Setup(const RewardBase& reward) const { reward.SetupLabelText(label); }
    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }

    /// Where the reward comes to rest, and where it opens if not in the middle of the screen.
    Handle<SceneObject> Target, OpenTarget;
    Handle<AsyncTextureLoader> IconLoader;

private:
    void SetShown(bool shown) const;

    Handle<SceneObject> background;
    Handle<Label> label;
};

class RewardListPopup : public MenuBase
{
public:
    /// Comes with the notification "RewardsShown".
    struct RewardArgs : EventArgs
    {
        std::string ToString() const override { return missionID ? *missionID + " " + rewardHeader : rewardHeader; }

        std::string rewardHeader;
        OptionalText missionID;
    };

    /// A longer list has its like rewards merged.
    static constexpr size_t MaxRewardCount = 7;

    static void Describe(Type<RewardListPopup>& type);

    void Show(const MenuContext& context) override;
    MenuContext Hide() override;
    void OnNavigationBack() override;
    float GetSecondsUntilTokenClean() const override { return -1; }
    void OnContinue();

private:
    void FitRows(size_t count) const;
    void AddNextNode();
    void OnRewardRevealed(const Handle<RewardRevealNode>& node);
    Routine AnnounceOnceSettled(Handle<RewardListItem> row);
    void AnnounceAllShown() const;

    Handle<UIGrid> grid;
    Handle<Label> header;
    Handle<SceneObject> listItemPrefab, RewardObjectLocator, StatsButton, continueButton;
    /// How many rows there is room for; more are shrunk to fit.
    float rowsInView = 5;
    Handle<RewardListItem> activeListItem;
    int nameIndex = 0;
    /// The last row has been revealed and the news waits until it has popped in.
    bool announcing = false;
};

} // namespace glimmets
