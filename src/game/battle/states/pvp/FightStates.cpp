/*
 * Links the states of a ladder fight into a loop. After initialization and intro,
 * SelectNextTurnState picks a side, then planning, aiming, launch, post-launch and turn end
 * follow, and the loop starts over. Aiming may take a detour through a triggered ability, or skip
 * the launch and go straight to PostLaunchState. The states built on WaitingState leave for
 * GameOverState at a surrender, and SelectNextTurnState also does so when the battle is over.
 */
#include "game/battle/states/pvp/FightStates.h"

#include "game/battle/states/pvp/GameOverState.h"
#include "game/devtools/analytics/Reporting.h"

namespace glimmets::GameStates::Arena::Pvp
{

void InitState::PreloadData()
{
    using namespace Reporting;
    PrecacheEffects();
    Report("pvp_start",
           {TeamStatsZRVObject(), PlayerStatsZRVObject(), BattleStatsZRVObject(), MenuZRVObject(), PvPZRVObject()});
}

void InitState::MoveToNextState()
{
    stateMachine.SetState<ArenaIntroState>();
}

void ArenaIntroState::MoveToNextState()
{
    stateMachine.SetState<SelectNextTurnState>();
}

void AIPlanningState::MoveToAimState()
{
    stateMachine.SetState<AimActorState>();
}

void AimActorState::MoveToPostLaunchState()
{
    stateMachine.SetState<PostLaunchState>();
}

void AimActorState::MoveToGameOverState()
{
    stateMachine.SetState<GameOverState>();
}

void AimActorState::MoveToLaunchState()
{
    stateMachine.SetState<LaunchState>();
}

void AimActorState::MoveToTriggeredAbilityState()
{
    stateMachine.SetState<PlayerAimTriggeredAbilityState>();
}

void AimActorState::MoveToAIPlanningState()
{
    stateMachine.SetState<AIPlanningState>();
}

void PlayerAimTriggeredAbilityState::MoveToPreviousState()
{
    stateMachine.SetState<AimActorState>();
}

void PlayerAimTriggeredAbilityState::MoveToNextState()
{
    stateMachine.SetState<LaunchState>();
}

void PlayerAimTriggeredAbilityState::MoveToAIPlanningState()
{
    stateMachine.SetState<AIPlanningState>();
}

void PlayerAimTriggeredAbilityState::MoveToGameOverState()
{
    stateMachine.SetState<GameOverState>();
}

void WaitingState::OnUpdate()
{
    if (Progress().userSurrendered)
        stateMachine.SetState<GameOverState>();
    else
        Wait();
}

void SelectNextTurnState::OnEnter()
{
    if (Progress().IsGameOver())
        return stateMachine.SetState<GameOverState>();
    ArenaTurnData& turn = Turn();
    // Nobody is left on either side, so the round is renewed first; the choice of side below then
    // reads the fresh counts.
    if (turn.GetNumberOfRemainingPlayerActors() + turn.GetNumberOfRemainingEnemyActors() == 0)
    {
        turn.StartNewRound();
        Progress().OnNewRound();
    }
    // After a player turn with 2 heroes and 1 enemy left, the enemy side is next; with 2 and 0
    // left, the player side goes again. After an enemy turn with 0 and 2 left, the enemy side goes
    // again.
    if (turn.GetNumberOfRemainingEnemyActors() == 0 ||
        (!turn.IsPlayerTurn() && turn.GetNumberOfRemainingPlayerActors() > 0))
    {
        turn.StartPlayerTurn();
        Broadcast<ActorEvents::StartPlayerTurn>();
        BattleScreens::ShowPlayerTurn();
    }
    else
    {
        turn.StartEnemyTurn();
        Broadcast<ActorEvents::StartEnemyTurn>();
        BattleScreens::ShowEnemyTurn();
    }
}

void SelectNextTurnState::Wait()
{
    if (IsWaitlistEmpty())
        stateMachine.SetState<AIPlanningState>();
}

void LaunchState::Wait()
{
    // The time is tested before it is increased. With updates 0.25 seconds apart the tests see 0,
    // 0.25 and 0.5, so the third is the first that can pass.
    if (timeInState > minTimeInState && IsSettled())
        return stateMachine.SetState<PostLaunchState>();
    timeInState += Time::DeltaTime();
}

void PostLaunchState::Wait()
{
    if (IsSettled())
        stateMachine.SetState<EndTurnState>();
}

void EndTurnState::Wait()
{
    if (IsWaitlistEmpty())
        stateMachine.SetState<SelectNextTurnState>();
}

void EndTurnState::OnExit()
{
    AnnounceTurnEnd();
    // The turn data still names the side that has just acted, since SelectNextTurnState changes it
    // only after this exit.
    if (Turn().IsPlayerTurn())
        Broadcast<ActorEvents::EndPlayerTurn>();
    else
        Broadcast<ActorEvents::EndEnemyTurn>();
}

} // namespace glimmets::GameStates::Arena::Pvp
