// One state of a battle or mini-game. Its machine makes it once and re-enters it, so OnEnter resets what it needs.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class GameStateMachineBase;

class GameState : public Tracked
{
public:
    explicit GameState(GameStateMachineBase& stateMachine) : stateMachine(stateMachine) {}

    virtual void OnEnter() = 0;
    virtual void OnUpdate() {}
    virtual void OnExit() {}

protected:
    // A state lives exactly as long as its machine.
    GameStateMachineBase& stateMachine;
};

} // namespace glimmets
