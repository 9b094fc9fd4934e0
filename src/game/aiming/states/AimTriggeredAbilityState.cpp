/*
 * Waits on two events of the selected actor and on the autoplay switch, and turns whichever comes
 * first into a change of state. An initiated ability uses up the actor's turn and moves on; a
 * cancelled one goes back, or to AI planning when autoplay was what cancelled it. OnUpdate watches
 * for nothing but a surrender.
 */
#include "game/aiming/states/AimTriggeredAbilityState.h"

#include "game/actors/events/ActorEventManager.h"
#include "game/battle/machine/GameStateMachine.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/rules/AutoPlayController.h"

namespace glimmets
{

namespace GameStates::Arena::Common
{

using ActorEvents::TriggeredAbilityCancelled;
using ActorEvents::TriggeredAbilityInitiated;
using Self = AimTriggeredAbilityState;

void AimTriggeredAbilityState::OnEnter()
{
    ArenaData& arena = *stateMachine.GetArenaData();
    actor = arena.turnData.CurrentlySelected();
    // A flag left over from an earlier visit would send the player's own cancel to AI planning.
    autoplayCancelledAim = false;
    ActorEventManager& events = ActorEventManager::Instance();
    events.SubscribeToDirectEvent<TriggeredAbilityCancelled>(actor, {this, &Self::OnActiveAbilityCancelled});
    events.SubscribeToDirectEvent<TriggeredAbilityInitiated>(actor, {this, &Self::OnActiveAbilityInitiated});
    arena.autoPlayController->OnAutoPlayModeChange += {this, &Self::OnAutoplayModeChange};
}

void AimTriggeredAbilityState::OnUpdate()
{
    if (stateMachine.GetArenaData()->stateData.userSurrendered)
        MoveToGameOverState();
}

void AimTriggeredAbilityState::OnExit()
{
    // Uses the actor stored on entry, since a cancel through autoplay has cleared the turn's
    // selection by now.
    ActorEventManager& events = ActorEventManager::Instance();
    events.UnsubscribeFromDirectEvent<TriggeredAbilityCancelled>(actor, {this, &Self::OnActiveAbilityCancelled});
    events.UnsubscribeFromDirectEvent<TriggeredAbilityInitiated>(actor, {this, &Self::OnActiveAbilityInitiated});
    stateMachine.GetArenaData()->autoPlayController->OnAutoPlayModeChange.RemoveAll(this);
}

void AimTriggeredAbilityState::OnActiveAbilityInitiated()
{
    stateMachine.GetArenaData()->turnData.MarkActorAsUsed(actor);
    MoveToNextState();
}

void AimTriggeredAbilityState::OnActiveAbilityCancelled()
{
    if (!autoplayCancelledAim)
        return MoveToPreviousState();
    stateMachine.GetArenaData()->turnData.ClearSelection();
    MoveToAIPlanningState();
}

void AimTriggeredAbilityState::OnAutoplayModeChange(bool enabled)
{
    if (!enabled)
        return;
    // Set before the event goes out, because OnActiveAbilityCancelled reads it to choose between
    // the previous state and AI planning.
    autoplayCancelledAim = true;
    ActorEventManager::Instance().FireDirectEventAndBroadcast<TriggeredAbilityCancelled>(actor);
}

} // namespace GameStates::Arena::Common

} // namespace glimmets
