// The parts of the daily missions screen, and the hub's button that opens it.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/widgets/text/Label.h"
#include "game/Prelude.h"
#include "game/ui/buttons/UIButton.h"

namespace glimmets
{

/// Counts down to the end of the local day, and stops there.
class DailyMissionsTimer : public Component
{
public:
    static void Describe(Type<DailyMissionsTimer>& type);

    void Init();
    void UpdateTimeLeft();

private:
    Handle<Label> timeLeftLabel;
    DateTime endTime;
};

/// One mission with its rewards. Its template decides whether it collects or leads to where the mission is done.
class UIDailyMissionsButton : public Component
{
public:
    /// The `menu` of a mission that needs a tower event.
    static constexpr std::string_view TowerMenu = "ChallengeSelectMenu";

    static void Describe(Type<UIDailyMissionsButton>& type);
    /// Whether the go button can lead to a mission's `menu`.
    static bool CanJumpTo(std::string_view menu);

    void Init(const std::string& missionName);
    /// The list was built again at this time (unscaled seconds) by a tap on one of its rows, so this one may have moved
    /// up under the pointer.
    void MovedUnderTap(double time) { movedUnderTapAt = time; }
    void CollectPrize();
    void GoToMission();
    void JumpToMenu() const;
    /// For a mission that no screen here leads to: the go button is grey and says where the mission is done.
    void SayWhereToGo() const;

    Event<const std::string&> onButtonClickEvent;

private:
    // Whether the tap now running is the second of a double tap whose first went to the row that stood here before.
    bool IsStrayTap() const { return movedUnderTapAt && UIButton::IsStrayDoubleTap(*movedUnderTapAt); }

    Handle<Label> description, completedCount, softCurrencyReward, virtualItemRewardCount;
    Handle<SceneObject> counter, softCurrency, gumption;
    Handle<UIButton> goButton;
    std::string missionId;
    std::optional<double> movedUnderTapAt;
};

/// Offers the reward for having collected every mission.
class UIMetaRewardPanel : public Component
{
public:
    static void Describe(Type<UIMetaRewardPanel>& type);

    void CollectMetaReward() { onCollectMetaClickEvent(); }

    Event<> onCollectMetaClickEvent;
};

/// Opens the daily missions. Its badge counts the rewards that wait.
class UIDailiesButton : public Component
{
public:
    static void Describe(Type<UIDailiesButton>& type);

    void OnClick();
    void UpdateUnclaimedRewardsIndicator();

private:
    void OnEnable() override { UpdateUnclaimedRewardsIndicator(); }

    Handle<Label> rewardsIndicatorText;
    Handle<SceneObject> rewardsIndicator;
};

} // namespace glimmets
