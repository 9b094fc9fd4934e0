// The last state of a battle: it decides and reports the result, pays, saves and clears the arena away, at most one
// step a frame. It is never left; the post-battle screens end it through Exit.
#pragma once

#include "game/battle/states/common/ArenaState.h"
#include "game/profile/rewards/RewardBase.h"

namespace glimmets::GameStates::Arena::Common
{

class GameOverState : public ArenaState
{
public:
    static constexpr float MenuDelay = 1.5f;

    enum class EGameOverSubstate
    {
        ServerSync,
        WaitForSync,
        CollectRewards,
        SaveResult,
        Wait,
        DisplayPostBattle,
        CleanUp,
        WaitForSave,
        WaitForExit
    };

    using ArenaState::ArenaState;

    void OnEnter() override;
    void OnUpdate() override;
    EGameOverSubstate CurrentSubstate() const { return currentSubstate; }
    // Destroys the machine.
    void Exit();

protected:
    virtual void SyncWithServer() { syncComplete = true; }
    virtual void CollectRewards(EBattleResult result) = 0;
    virtual void SaveBattleResult(EBattleResult result) = 0;
    virtual void DisplayPostBattle();
    void CleanUp();
    void OnSaveComplete();

    bool IsWon() const { return Progress().battleResult == EBattleResult::WIN; }
    static void AddReward(const RewardedItem& item, ERewardSource source);

    bool syncComplete = false;

private:
    bool MustWait() const;
    void DoStep(EGameOverSubstate step);
    void SettleRewards();

    EGameOverSubstate currentSubstate = EGameOverSubstate::ServerSync;
    bool saveComplete = false;
    float timeInState = 0;
};

} // namespace glimmets::GameStates::Arena::Common
