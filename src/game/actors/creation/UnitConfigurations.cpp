/*
 * Carries a unit's starting values from the stage layout or the player's saved records into its
 * data components. Constructors work out what is known early, such as position and level;
 * ConfigureActor writes it when the actor is spawned, before initialization. Heroes read their
 * progress from GlimmetManager at that moment, whereas villains and bosses take theirs from the
 * placement and share one base step, which their own overrides run first.
 */
#include "game/actors/creation/UnitConfigurations.h"

#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/abilities/slots/AbilityLevelDataComponent.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/units/ProgressDataComponents.h"
#include "game/actors/units/VillainDataComponent.h"
#include "game/battle/model/ArenaTeam.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/GlimmetSkillsProfileData.h"
#include "game/items/gear/GearDataComponent.h"

namespace glimmets
{

// The parent's position is added to the placement, so this constructor needs a parent: a placement
// at (1, 0, 2) under a parent at (10, 0, 0) passes on (11, 0, 2).
PlayerHeroActorConfiguration::PlayerHeroActorConfiguration(const StageLayoutData::HeroPlacement& placement,
                                                           const std::shared_ptr<ArenaTeam>& team,
                                                           const Handle<Transform>& parentTransform)
    : ActorConfiguration(placement.position + parentTransform->Position(), {}, parentTransform), team(team)
{
}

void PlayerHeroActorConfiguration::ConfigureActor(Actor& actor) const
{
    ActorConfiguration::ConfigureActor(actor);
    const DataCollection& data = actor.Data();
    const GlimmetManager& heroes = GlimmetManager::Instance();
    // Looked up by tag at each spawn, so a configuration that is used again picks up the progress
    // made since. Level, star rating and evo level all come from this one record.
    const HeroProgress record = heroes.GetGlimmetLevelData(actor.Tag());
    data.Get<LevelDataComponent>().AssignLevel(record);
    data.Get<StarRatingDataComponent>().AssignStarRating(record);
    data.Get<EvoLevelDataComponent>().AssignEvoLevel(record);
    data.Get<AbilityLevelDataComponent>().AssignAbilityLevels(heroes.GetGlimmetSkills(actor.Tag()));
    data.Get<GearDataComponent>().AssignEquippedGearListWithProfile(*heroes.GetGlimmetGearProfileData(actor.Tag()));
    // The team component is asked for only if the team still exists. A menu hero, or one whose
    // team is gone, passes through without it.
    if (auto joined = team.lock())
        data.Get<TeamDataComponent>().team = std::move(joined);
}

// The level is settled here: a base level of 10 and an offset of 2 give 12. The team is held
// weakly and looked up again at each spawn.
VillainActorConfigurationBase::VillainActorConfigurationBase(const StageLayoutData::VillainPlacementBase& placement,
                                                             int baseLevel, const std::shared_ptr<ArenaTeam>& team,
                                                             const Handle<Transform>& parentTransform,
                                                             Vector3 stagePositionOffset)
    : ActorConfiguration(placement.position + stagePositionOffset, {}, parentTransform),
      level(baseLevel + placement.levelOffset), initialTurnCounter(placement.initialTurnCounter),
      initialAbilityCooldown(placement.initialAbilityCooldown), team(team)
{
}

void VillainActorConfigurationBase::ConfigureActor(Actor& actor) const
{
    ActorConfiguration::ConfigureActor(actor);
    const DataCollection& data = actor.Data();
    data.Get<LevelDataComponent>().AssignLevel(level);
    // An evo level is assigned only where the definition states one. Villains without the
    // component, or without a stated value, are left alone.
    if (auto* evolution = data.TryGet<EvoLevelDataComponent>(); evolution && evolution->Xml().IsAssignedInXml())
        evolution->AssignEvoLevel(evolution->Xml().evoLevel);
    // Zero means that the placement sets no counter, so the villain's own one stands.
    if (initialTurnCounter > 0)
        data.Get<VillainDataComponent>().SetInitialTurnCounter(initialTurnCounter);
    const auto* abilities = data.TryGet<AbilityInventoryDataComponent>();
    // Here zero is a real value, an ability that is ready at once, so it takes a negative number
    // to mean no override. Villains with no inventory or no primary triggered ability skip this.
    if (initialAbilityCooldown >= 0 && abilities && abilities->PrimaryTriggeredAbilityData())
        abilities->PrimaryTriggeredAbilityData()->OverrideInitialCooldown(initialAbilityCooldown);
    // A preview has no team.
    if (auto* side = data.TryGet<TeamDataComponent>())
        side->team = team.lock();
}

VillainActorConfiguration::VillainActorConfiguration(const StageLayoutData::VillainPlacement& placement, int baseLevel,
                                                     const std::shared_ptr<ArenaTeam>& team,
                                                     const Handle<Transform>& parentTransform,
                                                     Vector3 stagePositionOffset)
    : VillainActorConfigurationBase(placement, baseLevel, team, parentTransform, stagePositionOffset),
      element(placement.element)
{
}

void VillainActorConfiguration::ConfigureActor(Actor& actor) const
{
    VillainActorConfigurationBase::ConfigureActor(actor);
    // Written after the shared step; an empty element leaves the component's own in place.
    if (!element.empty())
        actor.Data().Get<ElementDataComponent>().SetInitialElement(element);
}

BossActorConfiguration::BossActorConfiguration(const StageLayoutData::BossPlacement& placement, int baseLevel,
                                               const std::shared_ptr<ArenaTeam>& team,
                                               const Handle<Transform>& parentTransform, Vector3 stagePositionOffset,
                                               std::optional<BossRecurringInfo> recurringInfo)
    : VillainActorConfigurationBase(placement, baseLevel, team, parentTransform, stagePositionOffset),
      recurringInfo(recurringInfo)
{
}

void BossActorConfiguration::ConfigureActor(Actor& actor) const
{
    VillainActorConfigurationBase::ConfigureActor(actor);
    // Assigned even when it is empty, so that nothing from an earlier use of the same component
    // stays behind.
    actor.Data().Get<BossDataComponent>().recurringInfo = recurringInfo;
}

} // namespace glimmets
