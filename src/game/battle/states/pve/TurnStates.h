// The states that begin and end the two sides' turns. A side's turn lasts until each of its living actors has acted.
#pragma once

#include "game/battle/states/common/ArenaState.h"
#include "game/battle/states/common/BattleScreens.h"

namespace glimmets::GameStates::Arena::Pve
{

class StartPlayerTurnState : public Common::ArenaState
{
public:
    using ArenaState::ArenaState;

    void OnEnter() override;
    void OnUpdate() override;

private:
    BattleBanner arenaMessage;
};

class EndPlayerTurnState : public Common::ArenaState
{
public:
    using ArenaState::ArenaState;

    void OnEnter() override;
};

// Counts every villain down; those whose count has not run out sit the turn out.
class StartEnemyTurnState : public Common::ArenaState
{
public:
    using ArenaState::ArenaState;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void ProgressTurnCounters() const;

    BattleBanner arenaMessage;
};

class EndEnemyTurnState : public Common::ArenaState
{
public:
    using ArenaState::ArenaState;

    void OnEnter() override { Broadcast<ActorEvents::EndEnemyTurn>(); }
    void OnUpdate() override;
};

class ActorTurnEndState : public Common::ArenaState
{
public:
    using ArenaState::ArenaState;

    void OnEnter() override { AdvanceStatusEffects(); }
    void OnUpdate() override;
    void OnExit() override;
};

} // namespace glimmets::GameStates::Arena::Pve
