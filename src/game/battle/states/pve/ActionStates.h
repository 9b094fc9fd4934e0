// The states of one actor's action in a mission: it is chosen, aims, and is waited for.
#pragma once

#include "game/aiming/states/AimActorState.h"
#include "game/aiming/states/AimTriggeredAbilityState.h"
#include "game/battle/states/common/AIPlanningState.h"

namespace glimmets::GameStates::Arena::Pve
{

class AIPlanningState : public Common::AIPlanningState
{
public:
    using Common::AIPlanningState::AIPlanningState;

private:
    void MoveToAimState() override;
};

class HeroAimState : public Common::AimActorState
{
public:
    using AimActorState::AimActorState;

private:
    void MoveToPostLaunchState() override;
    void MoveToGameOverState() override;
    void MoveToLaunchState() override;
    void MoveToTriggeredAbilityState() override;
    void MoveToAIPlanningState() override;
};

class HeroAimTriggeredAbilityState : public Common::AimTriggeredAbilityState
{
public:
    using AimTriggeredAbilityState::AimTriggeredAbilityState;

private:
    void MoveToPreviousState() override;
    void MoveToNextState() override;
    void MoveToAIPlanningState() override;
    void MoveToGameOverState() override;
};

// Waits for the selected villain's brain to wind up and act.
class VillainAimState : public Common::ArenaState
{
public:
    using ArenaState::ArenaState;

    void OnEnter() override;
    void OnExit() override;

private:
    void OnVillainActed();

    Handle<Actor> villain;
};

// Waits until the arena has settled, unless the battle ends first.
class SettlingState : public Common::ArenaState
{
public:
    using ArenaState::ArenaState;

    void OnUpdate() override;

private:
    virtual void MoveToNextState() = 0;
};

class ActorLaunchState : public SettlingState
{
public:
    using SettlingState::SettlingState;

    void OnEnter() override {}

private:
    void MoveToNextState() override;
};

class ActorPostLaunchState : public SettlingState
{
public:
    using SettlingState::SettlingState;

    void OnEnter() override { AnnouncePostLaunch(); }

private:
    void MoveToNextState() override;
};

} // namespace glimmets::GameStates::Arena::Pve
