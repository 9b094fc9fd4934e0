#include "game/abilities/shared/AllyBlast.h"

#include "game/abilities/actions/ActionQueue.h"
#include "game/actors/creation/ActorManager.h"
#include "game/aiming/targets/TargetValidators.h"

namespace glimmets
{

void AllyBlastAbility::OnLoad()
{
    TriggeredAbilityBehaviour::OnLoad();
    ActorManager::Instance().PrecacheActors(1, BlastTag(), ActorCategory::Blast);
}

void AllyBlastAbility::ExecuteAbility()
{
    Queue().SpawnBlast(BlastTag(), TargetValidators::AllyAndSelf());
}

} // namespace glimmets
