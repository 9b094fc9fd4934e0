/*
 * Reads an actor's data components once and keeps plain values, so later hits or turns do not
 * alter a snapshot. The actor snapshot builds its health and cooldown parts from the same actor in
 * one go, while a position is taken apart from it.
 */
#include "game/aiming/ai/Snapshots.h"

#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/combat/ShieldDataComponent.h"
#include "game/actors/core/Actor.h"
#include "game/actors/units/ProgressDataComponents.h"

namespace glimmets
{

HealthSnapshot::HealthSnapshot(const HealthDataComponent& healthData, const ShieldDataComponent& shieldData)
    : HealthPoints(healthData.CurrentHealth()), ShieldPoints(shieldData.ShieldHealth())
{
}

CooldownSnapshot::CooldownSnapshot(const AbilityInventoryDataComponent& abilityInventoryData)
{
    // An empty slot fails this test and keeps its -1, which stays distinct from 0 turns left.
    if (const auto& primary = abilityInventoryData.PrimaryTriggeredAbilityData())
        PrimaryTriggeredAbilityCooldown = primary->RemainingCooldown();
    if (const auto& secondary = abilityInventoryData.SecondaryTriggeredAbilityData())
        SecondaryTriggeredAbilityCooldown = secondary->RemainingCooldown();
}

PositionSnapshot::PositionSnapshot(const Actor& actor) : Position(actor.GetTransform().Position()) {}

AIActorSnapshot::AIActorSnapshot(const Actor& actor)
    : Tag(actor.Tag()), Health(actor.Data().Get<HealthDataComponent>(), actor.Data().Get<ShieldDataComponent>()),
      Cooldowns(actor.Data().Get<AbilityInventoryDataComponent>()),
      Level(actor.Data().Get<LevelDataComponent>().CurrentLevel())
{
    // Level is read with Get, so the actor must have it. Stars and evolution are optional: without
    // the component the header's 0 stands.
    if (const auto* stars = actor.Data().TryGet<StarRatingDataComponent>())
        StarRating = stars->CurrentStarRating();
    if (const auto* evolution = actor.Data().TryGet<EvoLevelDataComponent>())
        Evo = evolution->EvoLevel();
}

} // namespace glimmets
