/*
 * Assembles an actor in a fixed order: identity, data components, behaviours, the data those
 * behaviours still need, then loading. In both of the first two rounds the definition's classes
 * come first and the category's fill the gaps, so the definition's choice stands. The category
 * lists depend on what the actor has by then, such as an obstacle health stat or a death
 * behaviour, so moving a step can change which classes are picked.
 */
#include "game/actors/creation/ActorAssembler.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/core/BehaviourBase.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/data/actors/ActorData.h"

namespace glimmets
{
namespace
{

std::vector<const TypeInfo*> ClassesNamed(const std::vector<std::string_view>& names)
{
    std::vector<const TypeInfo*> types;
    for (const std::string_view name : names)
        types.push_back(&TypeRegistry::Get(name));
    return types;
}

} // namespace

// The filter is held by reference to one of the shared constants, and an unknown filter type
// throws here, before the actor is touched.
ActorAssembler::ActorAssembler(Actor& actor, const ActorData& definition, ActorFilterType filterType)
    : actor(actor), definition(definition), filterType(filterType),
      filter(ActorCreationFilter::GetCreationFilter(filterType))
{
}

void ActorAssembler::Build()
{
    // Comes first because the category lists below switch on the actor's category.
    actor.AssignIdentity(definition.Tag(), definition.Category(), filterType);

    actor.Data().BuildFromActorData(definition, filter);
    // The whole list is made before the loop adds anything, so HasObstacleHP sees just the
    // components that came from the definition.
    for (const TypeInfo* type : ClassesNamed(CategoryDataComponents()))
        AddDataComponentWithFilter(*type);

    actor.Behaviours().BuildFromActorData(definition, filter);
    for (const TypeInfo* type : ClassesNamed(CategoryBehaviours()))
        if (type->IsA<Component>())
            AddSceneComponentWithFilter(*type);
        else
            AddBehaviourWithFilter(*type);

    // Needs the complete set of behaviours, and does not ask the filter: what an admitted
    // behaviour depends on is added even if the filter would refuse it by itself.
    actor.Data().FactoryAddFromTypes(actor.Behaviours().CollectMissingDataComponentTypes());
    // Last, so that each component can find the others while it loads.
    actor.Load();
}

ActorAssembler::Names ActorAssembler::CategoryDataComponents() const
{
    switch (actor.Category())
    {
    case ActorCategory::Hero:
        return {"LevelDataComponent",      "HealthDataComponent",
                "ShieldDataComponent",     "AbilityLevelDataComponent",
                "GearDataComponent",       "PersistentVFXDataComponent",
                "LaunchDataComponent",     "SelectedAbilityDataComponent",
                "StarRatingDataComponent", "TouchSelectionDataComponent",
                "TeamDataComponent"};
    case ActorCategory::Villain:
        return {"LevelDataComponent",          "HealthDataComponent", "ShieldDataComponent",
                "PersistentVFXDataComponent",  "LaunchDataComponent", "SelectedAbilityDataComponent",
                "TouchSelectionDataComponent", "TeamDataComponent"};
    case ActorCategory::Obstacle:
        return HasObstacleHP() ? Names{"LevelDataComponent", "HealthDataComponent"} : Names{};
    case ActorCategory::Projectile:
        return {"ProjectileDataComponent"};
    case ActorCategory::Aura:
        return {"AuraDataComponent"};
    case ActorCategory::Trail:
        return {"TrailDataComponent"};
    case ActorCategory::PowerUp:
        return {"LevelDataComponent"};
    case ActorCategory::AnimationRelay:
        return {"AnimationRelayDataComponent"};
    case ActorCategory::Construct:
        return HasObstacleHP() ? Names{"HealthDataComponent"} : Names{};
    case ActorCategory::Zone:
        return {"ZoneDataComponent"};
    case ActorCategory::Blast:
        break;
    }
    return {};
}

ActorAssembler::Names ActorAssembler::CategoryBehaviours() const
{
    switch (actor.Category())
    {
    case ActorCategory::Hero:
    case ActorCategory::Villain:
        return UnitBehaviours();
    case ActorCategory::Obstacle:
        // Looks at the actor and not at the definition, so when the filter has kept health out,
        // the death and prizeball behaviours stay out too.
        if (!actor.Data().Contains<HealthDataComponent>())
            return {};
        // A chest from the definition is already present at this point, and it goes without the
        // prizeball drop.
        return HasBehaviour("TreasureChestBehaviour") ? Names{"DeathBehaviour"}
                                                      : Names{"DeathBehaviour", "DropPrizeballBehaviour"};
    case ActorCategory::Aura:
        return {"AuraBehaviour"};
    case ActorCategory::Trail:
        return {"TrailBehaviour"};
    case ActorCategory::Blast:
        return {"BlastBehaviour"};
    case ActorCategory::PowerUp:
        return {"DeathBehaviour"};
    case ActorCategory::AnimationRelay:
        return {"AnimationRelayBehaviour"};
    case ActorCategory::Construct:
        return {"ConstructBehaviour", "DeathBehaviour"};
    case ActorCategory::Projectile:
    case ActorCategory::Zone:
        break;
    }
    return {};
}

// A hero gets eight names, or nine if it is a smacker. A villain gets nine plus one death
// behaviour, unless it is no boss and its definition already brought AnimatedDeathBehaviour. These
// are only candidates: the filter may still refuse some, as the liberation filter does with
// DropPrizeballBehaviour.
ActorAssembler::Names ActorAssembler::UnitBehaviours() const
{
    const Names shared{"SmackObstacleBehaviour",      "ActorColorFlash",       "SmackWallVisualBehaviour",
                       "HealthChangeVisualBehaviour", "AnimationVfxBehaviour", "MovingTrailBehaviour",
                       "ActorStatusUIBehaviour"};
    Names names;
    if (actor.Category() == ActorCategory::Hero)
    {
        names.push_back("AnimatedDeathBehaviour");
        names.insert(names.end(), shared.begin(), shared.end());
        if (definition.Get<GlimmetAttributeSet>().type == GlimmetDataComponent::Types::Smacker)
            names.push_back("SmackerComboUIBehaviour");
        return names;
    }
    names = {"VillainBehaviour", "DropPrizeballBehaviour"};
    names.insert(names.end(), shared.begin(), shared.end());
    // The boss test comes first, so a boss gets BossDeathBehaviour even if it already has an
    // animated death.
    if (ActorUtils::IsBoss(actor))
        names.push_back("BossDeathBehaviour");
    else if (!HasBehaviour("AnimatedDeathBehaviour"))
        names.push_back("DeathBehaviour");
    return names;
}

bool ActorAssembler::HasObstacleHP() const
{
    // The stat component can be absent, for instance under a filter that does not let it in; that
    // counts as having no health.
    const auto* stats = actor.Data().TryGet<StatDataComponent>();
    return stats && stats->Contains(StatType::StatObstacleHP);
}

bool ActorAssembler::HasBehaviour(std::string_view name) const
{
    // Find may give null, so a name that is not registered counts as a behaviour the actor lacks.
    const TypeInfo* type = TypeRegistry::Find(name);
    return type && actor.Behaviours().Contains(type->Id());
}

void ActorAssembler::AddDataComponentWithFilter(const TypeInfo& type)
{
    // Add would replace a component of the same type, and with it the attribute set it was built
    // from, hence the check.
    if (!actor.Data().Contains(type.Id()) && filter.CheckIfAllowed(type))
        actor.Data().Add(type.Create<DataComponent>());
}

void ActorAssembler::AddBehaviourWithFilter(const TypeInfo& type)
{
    if (!actor.Behaviours().Contains(type.Id()) && filter.CheckIfAllowed(type))
        actor.Behaviours().Add(type.Create<BehaviourBase>());
}

void ActorAssembler::AddSceneComponentWithFilter(const TypeInfo& type)
{
    // Compares type identity, so a component of a subclass does not count as already there.
    const auto isOfType = [&](const auto& component) { return &component->GetType() == &type; };
    if (std::ranges::none_of(actor.GetObject().Components(), isOfType) && filter.CheckIfAllowed(type))
        actor.GetObject().AddComponent(type);
}

} // namespace glimmets
