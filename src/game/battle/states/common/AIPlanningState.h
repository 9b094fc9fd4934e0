// Decides who acts next. The planner chooses for the enemies and in auto-play; otherwise the player does, unless a
// status effect has chosen for them.
#pragma once

#include "game/battle/states/common/ArenaState.h"

namespace glimmets
{
class Blackboard;
}

namespace glimmets::GameStates::Arena::Common
{

class AIPlanningState : public ArenaState
{
public:
    using ArenaState::ArenaState;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { blackboard = nullptr; }

protected:
    virtual void MoveToAimState() = 0;

private:
    bool TryAdoptMandate(const ArenaTeam& team);

    std::shared_ptr<Blackboard> blackboard;
};

} // namespace glimmets::GameStates::Arena::Common
