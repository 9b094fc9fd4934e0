// The states of a ladder fight up to its end. Both sides pass through the same ones.
#pragma once

#include "game/aiming/states/AimActorState.h"
#include "game/aiming/states/AimTriggeredAbilityState.h"
#include "game/battle/states/common/AIPlanningState.h"
#include "game/battle/states/common/ArenaInitializationState.h"
#include "game/battle/states/common/ArenaIntroState.h"

namespace glimmets::GameStates::Arena::Pvp
{

// Starts the chain of states; its two hooks load the effects, report the start and lead to the
// intro.
class InitState : public Common::ArenaInitializationState
{
public:
    using ArenaInitializationState::ArenaInitializationState;

private:
    void PreloadData() override;
    void MoveToNextState() override;
};

class ArenaIntroState : public Common::ArenaIntroState
{
public:
    using Common::ArenaIntroState::ArenaIntroState;

private:
    void MoveToNextState() override;
};

class AIPlanningState : public Common::AIPlanningState
{
public:
    using Common::AIPlanningState::AIPlanningState;

private:
    void MoveToAimState() override;
};

// The inherited aiming decides how the turn goes on; these hooks only name the ladder state for
// each outcome.
class AimActorState : public Common::AimActorState
{
public:
    using Common::AimActorState::AimActorState;

private:
    void MoveToPostLaunchState() override;
    void MoveToGameOverState() override;
    void MoveToLaunchState() override;
    void MoveToTriggeredAbilityState() override;
    void MoveToAIPlanningState() override;
};

// A detour from aiming: going back returns to AimActorState, going on leads to the launch without
// aiming again.
class PlayerAimTriggeredAbilityState : public Common::AimTriggeredAbilityState
{
public:
    using AimTriggeredAbilityState::AimTriggeredAbilityState;

private:
    void MoveToPreviousState() override;
    void MoveToNextState() override;
    void MoveToAIPlanningState() override;
    void MoveToGameOverState() override;
};

// A state that only waits for something, and gives that up at a surrender.
class WaitingState : public Common::ArenaState
{
public:
    using ArenaState::ArenaState;

    // Final, so that no derived state can drop the surrender check; they put their own condition
    // into Wait.
    void OnUpdate() final;

private:
    // Runs once per update while nobody has surrendered. Returning without a state change means
    // waiting on.
    virtual void Wait() = 0;
};

// The sides alternate, also from round to round, until one has nobody left to act.
class SelectNextTurnState : public WaitingState
{
public:
    using WaitingState::WaitingState;

    void OnEnter() override;

private:
    void Wait() override;
};

class LaunchState : public WaitingState
{
public:
    using WaitingState::WaitingState;

    // Counts from zero on each entry, so time from an earlier launch cannot shorten this one.
    void OnEnter() override { timeInState = 0; }

private:
    // In seconds. Keeps the state from ending at once when everything already counts as settled on
    // the first update.
    static constexpr float minTimeInState = 0.3f;

    void Wait() override;

    float timeInState = 0;
};

// Announces on entry, then holds the turn until the arena is settled again.
class PostLaunchState : public WaitingState
{
public:
    using WaitingState::WaitingState;

    void OnEnter() override { AnnouncePostLaunch(); }

private:
    void Wait() override;
};

// Status effects advance on entry, and the turn's end is announced on exit, once the waitlist has
// emptied or a surrender cuts the wait short.
class EndTurnState : public WaitingState
{
public:
    using WaitingState::WaitingState;

    void OnEnter() override { AdvanceStatusEffects(); }
    void OnExit() override;

private:
    void Wait() override;
};

} // namespace glimmets::GameStates::Arena::Pvp
