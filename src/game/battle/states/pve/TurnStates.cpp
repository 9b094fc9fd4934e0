/*
 * Drives the turn cycle of a mission. A player turn opens a new round, then AIPlanningState is
 * entered for one actor after another, and ActorTurnEndState decides after each whether the side
 * goes on, hands over or the battle leaves the cycle. The enemy turn follows the player's and
 * leads back to a new round. The states share the turn data and the progress data, and they hold
 * back their transitions while a banner is animating or the waitlist is not empty.
 */
#include "game/battle/states/pve/TurnStates.h"

#include "game/actors/units/VillainDataComponent.h"
#include "game/battle/cameras/ArenaCameraTransitioner.h"
#include "game/battle/states/pve/ActionStates.h"
#include "game/battle/states/pve/GameOverState.h"
#include "game/battle/states/pve/StageStates.h"
#include "game/foundation/TimeUtils.h"

namespace glimmets::GameStates::Arena::Pve
{

void StartPlayerTurnState::OnEnter()
{
    arenaMessage.Forget();
    TimeScaleManager::SetTimeScale(ArenaData::DEFAULT_TIMESCALE);
    Turn().StartNewRound();
    Turn().StartPlayerTurn();
    Progress().OnNewRound();
    ArenaCameraTransitioner::Instance().SetState(ArenaCameraTransitioner::State::EnemiesTurn, false);
    Broadcast<ActorEvents::StartPlayerTurn>();
    // The count is read after OnNewRound. With a count of 1 there is no banner, and none either
    // when no hero can act.
    if (Progress().stageRoundCount >= 2 && Turn().GetNumberOfRemainingPlayerActors() > 0)
        arenaMessage.Show("ARENA_MSG_HERO_TURN");
}

void StartPlayerTurnState::OnUpdate()
{
    if (arenaMessage.IsAnimating())
        return;
    // Has to come before the test for a cleared stage: a final stage without living enemies ends
    // the mission here instead of going on to a stage transition.
    if (Progress().IsGameOver() || (!IsAnEnemyAlive() && Progress().CurrentStageIsFinalStage()))
        return stateMachine.SetState<GameOverState>();
    if (IsStageCleared())
    {
        // This way out bypasses EndPlayerTurnState, so the end of the turn has to be broadcast
        // here.
        Broadcast<ActorEvents::EndPlayerTurn>();
        return stateMachine.SetState<StageTransitionState>();
    }
    if (Turn().GetNumberOfRemainingPlayerActors() == 0)
        return stateMachine.SetState<EndPlayerTurnState>();
    BattleScreens::ShowPlayerTurn();
    stateMachine.SetState<AIPlanningState>();
}

void EndPlayerTurnState::OnEnter()
{
    EventManager::NotifyEvent("GameState.EndPlayerTurn");
    Broadcast<ActorEvents::EndPlayerTurn>();
    stateMachine.SetState<StartEnemyTurnState>();
}

void StartEnemyTurnState::OnEnter()
{
    arenaMessage.Forget();
    Turn().StartEnemyTurn();
    ArenaCameraTransitioner::Instance().SetState(ArenaCameraTransitioner::State::EnemiesTurn, true);
    Broadcast<ActorEvents::StartEnemyTurn>();
    // Must run before the remaining enemies are counted, because it marks the villains who sit out
    // as used. If nobody is left, the banner is skipped and OnUpdate goes on to EndEnemyTurnState.
    ProgressTurnCounters();
    if (Turn().GetNumberOfRemainingEnemyActors() == 0)
        return;
    BattleScreens::ShowEnemyTurn();
    arenaMessage.Show("ARENA_MSG_MONSTER_TURN", {.isNegative = true});
}

void StartEnemyTurnState::ProgressTurnCounters() const
{
    for (const Handle<Actor>& enemy : Battle().teamData.EnemyTeam()->GetAliveMemberActors())
    {
        // An enemy who cannot act is passed over, so its counter stands still for this turn.
        if (!Turn().CanActorTakeAction(enemy))
            continue;
        auto& villain = enemy->Data().Get<VillainDataComponent>();
        villain.ProgressTurnCounter();
        // A villain left with 1 after the step is marked as used and sits out; one left with 0
        // stays among the remaining actors and gets to act.
        if (villain.TurnsUntilAttack() > 0)
            Turn().MarkActorAsUsed(enemy);
    }
}

void StartEnemyTurnState::OnUpdate()
{
    if (arenaMessage.IsAnimating())
        return;
    if (Progress().IsGameOver())
        stateMachine.SetState<GameOverState>();
    else if (Turn().GetNumberOfRemainingEnemyActors() > 0)
        stateMachine.SetState<AIPlanningState>();
    else
        stateMachine.SetState<EndEnemyTurnState>();
}

void EndEnemyTurnState::OnUpdate()
{
    if (!IsWaitlistEmpty())
        return;
    if (IsStageCleared())
        stateMachine.SetState<StageTransitionState>();
    else
        stateMachine.SetState<StartPlayerTurnState>();
}

void ActorTurnEndState::OnUpdate()
{
    if (!IsWaitlistEmpty())
        return;
    if (Progress().IsGameOver())
        return stateMachine.SetState<GameOverState>();
    if (IsStageCleared())
    {
        Broadcast<ActorEvents::EndPlayerTurn>();
        return stateMachine.SetState<StageTransitionState>();
    }
    // With two actors left the same side plans again; with none left, the side whose turn it is
    // decides which end state follows.
    if (Turn().GetNumberOfRemainingActorsForTurn() > 0)
        stateMachine.SetState<AIPlanningState>();
    else if (Turn().IsPlayerTurn())
        stateMachine.SetState<EndPlayerTurnState>();
    else
        stateMachine.SetState<EndEnemyTurnState>();
}

void ActorTurnEndState::OnExit()
{
    AnnounceTurnEnd();
    Turn().ClearSelection();
}

} // namespace glimmets::GameStates::Arena::Pve
