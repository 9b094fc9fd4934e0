/*
 * Sets up a ladder fight: the opponent and squad from the context become new arena data, InitState
 * comes first, and the states of the loop are added.
 */
#include "game/battle/states/pvp/PvpStateMachine.h"

#include "game/battle/states/pvp/FightStates.h"
#include "game/battle/states/pvp/GameOverState.h"

namespace glimmets
{

using namespace GameStates::Arena::Pvp;

REGISTER_TYPE(PvpStateMachine, Component);

void PvpStateMachine::ConfigureFrom(const Context& context)
{
    arenaData = std::make_shared<ArenaData>(ArenaPvpData{context.opponent, context.opponentSquad});
}

const std::type_info& PvpStateMachine::InitialState() const
{
    return typeid(InitState);
}

void PvpStateMachine::BuildStateMachine()
{
    // Each state that a transition of the fight leads to has to be in this list.
    AddState<InitState, ArenaIntroState, AIPlanningState, AimActorState, PlayerAimTriggeredAbilityState, GameOverState,
             LaunchState, EndTurnState, PostLaunchState, SelectNextTurnState>();
}

} // namespace glimmets
