/*
 * Picks the actor for the turn and hands over to aiming, at once or after a background search.
 * OnEnter settles the simple cases itself; otherwise it queues a Blackboard, which OnUpdate polls
 * until it is built, to apply its best intent. While blackboard is null, OnUpdate does nothing.
 */
#include "game/battle/states/common/AIPlanningState.h"

#include "game/aiming/ai/Blackboard.h"
#include "game/aiming/ai/Brain.h"
#include "game/battle/rules/AutoPlayController.h"

namespace glimmets::GameStates::Arena::Common
{

void AIPlanningState::OnEnter()
{
    const ArenaTeamData& teams = Battle().teamData;
    const auto& team = Turn().IsPlayerTurn() ? teams.PlayerTeam() : teams.EnemyTeam();
    Turn().SelectNextActor();
    if (!Turn().CanActorTakeAction(Turn().CurrentlySelected()) || TryAdoptMandate(*team))
        return MoveToAimState();
    if (Turn().IsPlayerTurn() && !Battle().autoPlayController->IsInAutoPlayMode())
        return MoveToAimState();
    blackboard = std::make_shared<Blackboard>(team, Battle());
    BackgroundTaskManager::Instance().EnqueueTask(blackboard);
}

// The first living member that can act and has a mandate is put forward in place of
// SelectNextActor's choice; later ones are not looked at.
bool AIPlanningState::TryAdoptMandate(const ArenaTeam& team)
{
    for (const Handle<Actor>& actor : team.GetAliveMemberActors())
    {
        if (!Turn().CanActorTakeAction(actor) || !actor->GetBrain()->HasMandate())
            continue;
        Turn().TrySelectActor(actor);
        actor->GetBrain()->AdoptMandate();
        return true;
    }
    return false;
}

void AIPlanningState::OnUpdate()
{
    if (!blackboard || !blackboard->IsBuilt())
        return;
    const Intent intent = blackboard->BestActionableIntent();
    intent.ApplyToActor();
    Turn().TrySelectActor(intent.GetActor());
    MoveToAimState();
}

} // namespace glimmets::GameStates::Arena::Common
