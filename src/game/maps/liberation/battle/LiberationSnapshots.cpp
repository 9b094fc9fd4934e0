/*
 * Copies the health, shields and cooldowns of the surviving defenders out of their actors'
 * components.
 */
#include "game/maps/liberation/battle/LiberationSnapshots.h"

#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/combat/ShieldDataComponent.h"
#include "game/battle/model/ArenaTeam.h"

namespace glimmets
{

LiberationActorSnapshot::LiberationActorSnapshot(const Actor& actor)
    : Health(actor.Data().Get<HealthDataComponent>(), actor.Data().Get<ShieldDataComponent>()),
      Cooldowns(actor.Data().Get<AbilityInventoryDataComponent>())
{
}

LiberationArenaSnapshot::LiberationArenaSnapshot(const ArenaTeamData& teamData)
{
    // The fallen leave no gap: if the second of three defenders is dead, the third one's snapshot
    // has index 1.
    for (const Handle<Actor>& defender : teamData.EnemyTeam()->GetAliveMemberActors())
        defenderSnapshots.emplace_back(*defender);
}

} // namespace glimmets
