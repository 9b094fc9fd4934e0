/*
 * Puts the mission's states together into one machine, which starts in GameInitState and takes its
 * arena data from the context.
 */
#include "game/battle/states/pve/PveStateMachine.h"

#include "game/battle/states/pve/ActionStates.h"
#include "game/battle/states/pve/GameOverState.h"
#include "game/battle/states/pve/StageStates.h"
#include "game/battle/states/pve/TurnStates.h"
#include "game/maps/data/BaseTileData.h"

namespace glimmets
{

using namespace GameStates::Arena::Pve;

REGISTER_TYPE(PveStateMachine, Component);

void PveStateMachine::ConfigureFrom(const Context& context)
{
    arenaData = std::make_shared<ArenaData>(context.missionData);
}

const std::type_info& PveStateMachine::InitialState() const
{
    return typeid(GameInitState);
}

void PveStateMachine::BuildStateMachine()
{
    // A state that another one switches to has to be listed here, so a new state needs an entry as
    // well as its transitions.
    AddState<GameInitState, ArenaIntroState, EndPlayerTurnState, EndEnemyTurnState, GameOverState, AIPlanningState,
             HeroAimState, HeroAimTriggeredAbilityState, StageTransitionState, StartEnemyTurnState,
             StartPlayerTurnState, VillainAimState, ActorLaunchState, ActorPostLaunchState, ActorTurnEndState>();
}

std::string PveStateMachine::Id() const
{
    // Needs ConfigureFrom to have run, since that creates arenaData.
    return arenaData->missionData->Id();
}

} // namespace glimmets
