// The state in which the battle waits while the player picks the targets of a triggered ability in its panel.
// Each mode derives its own, to say where the battle goes next.
#pragma once

#include "game/battle/machine/GameState.h"

namespace glimmets
{

class Actor;

namespace GameStates::Arena::Common
{

class AimTriggeredAbilityState : public GameState
{
public:
    using GameState::GameState;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    virtual void MoveToPreviousState() = 0;
    virtual void MoveToNextState() = 0;
    virtual void MoveToAIPlanningState() = 0;
    virtual void MoveToGameOverState() = 0;

private:
    void OnActiveAbilityInitiated();
    void OnActiveAbilityCancelled();
    void OnAutoplayModeChange(bool enabled);

    Handle<Actor> actor;
    bool autoplayCancelledAim = false;
};

} // namespace GameStates::Arena::Common

} // namespace glimmets
