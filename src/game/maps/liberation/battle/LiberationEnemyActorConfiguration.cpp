/*
 * Lays a defender's stored battle state over the setup of an ordinary PvP enemy. The state is
 * copied in at construction and written into the actor's health, shield and ability components
 * when the actor is configured.
 */
#include "game/maps/liberation/battle/LiberationEnemyActorConfiguration.h"

#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/combat/ShieldDataComponent.h"

namespace glimmets
{

LiberationEnemyActorConfiguration::LiberationEnemyActorConfiguration(
    const LiberationServer::DefendersData::Hero& hero, const StageLayoutData::PvpEnemyHeroPlacement& placement,
    const std::shared_ptr<ArenaTeam>& team, const Handle<Transform>& parentTransform)
    : PvpEnemyActorConfiguration(hero.HeroData, placement, team, parentTransform), heroState(hero.HeroState)
{
}

void LiberationEnemyActorConfiguration::ConfigureActor(Actor& actor) const
{
    // Must come first: the stored values below replace the starting values of a hero who is set up
    // as usual.
    PvpEnemyActorConfiguration::ConfigureActor(actor);
    const DataCollection& data = actor.Data();
    data.Get<HealthDataComponent>().SetInitialHealthPercentage(heroState.remainingHealthPercentage);
    data.Get<ShieldDataComponent>().SetInitialShieldValue(heroState.shields);
    const auto& abilities = data.Get<AbilityInventoryDataComponent>();
    // A hero may lack a triggered ability in either slot, and then that slot's stored cooldown is
    // left unused.
    if (const auto& primary = abilities.PrimaryTriggeredAbilityData())
        primary->OverrideInitialCooldown(heroState.primaryTriggeredAbilityCooldown);
    if (const auto& secondary = abilities.SecondaryTriggeredAbilityData())
        secondary->OverrideInitialCooldown(heroState.secondaryTriggeredAbilityCooldown);
}

} // namespace glimmets
