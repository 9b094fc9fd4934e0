/*
 * Precaches one blast under the tag that the subclass supplies, and queues that same blast on
 * allies and self when executed.
 */
#include "game/abilities/shared/AllyBlast.h"

#include "game/abilities/actions/ActionQueue.h"
#include "game/aiming/targets/TargetValidators.h"

namespace glimmets
{

std::vector<TriggeredAbilityBehaviour::Precache> AllyBlastAbility::ActorsToPrecache() const
{
    return {{1, BlastTag(), ActorCategory::Blast}};
}

void AllyBlastAbility::ExecuteAbility()
{
    Queue().SpawnBlast(BlastTag(), TargetValidators::AllyAndSelf());
}

} // namespace glimmets
