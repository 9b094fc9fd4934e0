// Announces the player's new level, and grants and saves the rewards of every level gained. It can be left only once
// they are saved.
#pragma once

#include "game/battle/results/PostBattleController.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class UIGrid;

class LevelUpFanfare : public PostBattleMenuBase
{
public:
    static void Describe(Type<LevelUpFanfare>& type);

    void Show(const MenuContext& context) override;
    void OnNavigationBack() override;
    bool IsCompleted() const override { return hasAwarded; }

private:
    enum class EState
    {
        Intro,
        RewardDisplay,
        TrySave,
        WaitForReward,
        Done
    };

    void Update() override;
    void LoadRewards(int fromLevel, int toLevel);
    void DisplayRewards();
    void TrySave();
    void OnSaved(const bool& success);

    Handle<Label> LevelNumber;
    Handle<UIGrid> RewardsGrid;
    Handle<SceneObject> RewardNodePrefab;
    float IntroDisplayDelay = 1;
    float RewardDisplayDelay = 0.5f;
    /// The level-up that it was last shown for; showing it again for the same one grants nothing.
    MenuContext shownContext;
    EState currentState = EState::Done;
    std::vector<RewardPtr> rewardsToDisplay;
    float secondsUntilUpdate = 0;
    bool hasAwarded = false;
};

} // namespace glimmets
