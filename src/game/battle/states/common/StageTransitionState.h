// Takes the heroes from a cleared stage to the next: they cheer and are healed, the camera travels, and what was left
// behind is discarded.
#pragma once

#include "game/battle/states/common/ArenaState.h"
#include "game/battle/states/common/BattleScreens.h"

namespace glimmets::GameStates::Arena::Common
{

class StageTransitionState : public ArenaState
{
public:
    // Goes with "Transition Complete".
    struct StageTransitionEventArgs : EventArgs
    {
        explicit StageTransitionEventArgs(int index) : index(index) {}
        std::string ToString() const override { return std::to_string(index); }
        // Of the stage now starting, counted from 1.
        int index;
    };

    using ArenaState::ArenaState;

    void OnEnter() override;
    void OnUpdate() override;

protected:
    virtual void MoveToNextState() = 0;
    virtual void MoveToGameOverState() = 0;

private:
    enum class ETransitionState
    {
        Cheer,
        TeleportOut,
        MoveCamera,
        TeleportIn,
        CleanUpPreviousStage,
        WaitForIdle,
        MoveToNextGameState
    };

    void BeginStep(ETransitionState step);
    // Counts this frame, unless the step has lasted that long already.
    bool HasLasted(float duration);
    void HealHeroes() const;
    void Cheer();
    void MoveCamera();
    void TeleportIn();
    void CleanUpPreviousStage();

    ETransitionState transitionState = ETransitionState::Cheer;
    float timeInStep = 0;
    Vector3 prevStagePosition;
    Vector3 nextStagePosition;
    ActorList leftoverActors;
    BattleBanner banner;
};

} // namespace glimmets::GameStates::Arena::Common
