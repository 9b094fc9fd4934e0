/*
 * Links the shared action states into the order that a mission uses: planning leads to aiming,
 * aiming to launch, launch to post-launch, and that to the end of the turn. Most methods only name
 * the state that a base class should go to next. The villain's aiming is written out here: it
 * listens for the villain's own events instead of player input. Both settling states share one
 * update, which lets the end of the battle come first.
 */
#include "game/battle/states/pve/ActionStates.h"

#include "game/aiming/ai/Brain.h"
#include "game/battle/states/pve/GameOverState.h"
#include "game/battle/states/pve/TurnStates.h"

namespace glimmets::GameStates::Arena::Pve
{

void AIPlanningState::MoveToAimState()
{
    if (Turn().IsPlayerTurn())
        stateMachine.SetState<HeroAimState>();
    else
        stateMachine.SetState<VillainAimState>();
}

void HeroAimState::MoveToPostLaunchState()
{
    stateMachine.SetState<ActorPostLaunchState>();
}

void HeroAimState::MoveToGameOverState()
{
    stateMachine.SetState<GameOverState>();
}

void HeroAimState::MoveToLaunchState()
{
    stateMachine.SetState<ActorLaunchState>();
}

void HeroAimState::MoveToTriggeredAbilityState()
{
    stateMachine.SetState<HeroAimTriggeredAbilityState>();
}

void HeroAimState::MoveToAIPlanningState()
{
    stateMachine.SetState<AIPlanningState>();
}

void HeroAimTriggeredAbilityState::MoveToPreviousState()
{
    stateMachine.SetState<HeroAimState>();
}

void HeroAimTriggeredAbilityState::MoveToNextState()
{
    stateMachine.SetState<ActorLaunchState>();
}

void HeroAimTriggeredAbilityState::MoveToAIPlanningState()
{
    stateMachine.SetState<AIPlanningState>();
}

void HeroAimTriggeredAbilityState::MoveToGameOverState()
{
    stateMachine.SetState<GameOverState>();
}

void VillainAimState::OnEnter()
{
    villain = Turn().CurrentlySelected();
    // A villain that may not act, or whose brain has no usable intent, would never send the events
    // awaited below, so the launch is skipped altogether.
    if (!Turn().CanActorTakeAction(villain) || !villain->GetBrain()->HasIntent() ||
        villain->GetBrain()->HasFailedIntent())
        return stateMachine.SetState<ActorPostLaunchState>();
    auto& bus = ActorEventManager::Instance();
    // Either event counts as having acted, and both lead to the same handler.
    bus.SubscribeToDirectEvent<ActorEvents::LaunchActor>(villain, {this, &VillainAimState::OnVillainActed});
    bus.SubscribeToDirectEvent<ActorEvents::TriggeredAbilityInitiated>(villain,
                                                                       {this, &VillainAimState::OnVillainActed});
}

void VillainAimState::OnExit()
{
    if (!villain)
        return;
    // Also reached when OnEnter skipped the villain, so one that could not act is marked as used
    // too. The two removals below must match the subscriptions in OnEnter.
    Turn().MarkActorAsUsed(villain);
    auto& bus = ActorEventManager::Instance();
    bus.UnsubscribeFromDirectEvent<ActorEvents::LaunchActor>(villain, {this, &VillainAimState::OnVillainActed});
    bus.UnsubscribeFromDirectEvent<ActorEvents::TriggeredAbilityInitiated>(villain,
                                                                           {this, &VillainAimState::OnVillainActed});
}

void VillainAimState::OnVillainActed()
{
    stateMachine.SetState<ActorLaunchState>();
}

void SettlingState::OnUpdate()
{
    // Asked before IsSettled, so a decided or surrendered battle does not wait for the arena to
    // come to rest.
    if (Progress().IsGameOver() || Progress().userSurrendered)
        stateMachine.SetState<GameOverState>();
    else if (IsSettled())
        MoveToNextState();
}

void ActorLaunchState::MoveToNextState()
{
    stateMachine.SetState<ActorPostLaunchState>();
}

void ActorPostLaunchState::MoveToNextState()
{
    stateMachine.SetState<ActorTurnEndState>();
}

} // namespace glimmets::GameStates::Arena::Pve
