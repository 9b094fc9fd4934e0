/*
 * Builds combat actors from a scrap of XML held in memory, strikes them, and reads back what the
 * blow did. MakeActor puts together definition, components and team; Hit runs one damage action
 * and catches its result from the event sent to the target. The remaining methods are short cuts
 * to the components a test looks at.
 */
#include "support/CombatActorTest.h"

#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/units/ProgressDataComponents.h"
#include "game/data/actors/ActorData.h"
#include "game/fx/effects/PersistentVFXDataComponent.h"

namespace glimmets
{

Handle<Actor> CombatActorTest::MakeActor(const std::string& collection, ActorCategory category, bool enemy)
{
    ActorData definition("dummy", category);
    definition.AddPartialData(
        {XmlDocument::Parse(fmt::format("<Actor><DataCollection>{}</DataCollection></Actor>", collection)).Root(),
         "dummy"});

    const auto actor = Spawn<Actor>();
    actor->AssignIdentity("dummy", category, ActorFilterType::Combat);
    DataCollection& data = actor->Data();
    // The components described by the test's XML come first, then those added by hand for combat.
    // Load and Initialize wait until the set is complete and the team is known, so that no
    // component starts up with a neighbour missing.
    data.BuildFromActorData(definition, ActorCreationFilter::GetCreationFilter(ActorFilterType::Combat));
    data.FactoryAdd<LevelDataComponent>();
    data.FactoryAdd<StarRatingDataComponent>().AssignStarRating(1);
    data.FactoryAdd<EvoLevelDataComponent>().AssignEvoLevel(2);
    data.FactoryAdd<HealthDataComponent>();
    data.FactoryAdd<ShieldDataComponent>();
    data.FactoryAdd<PersistentVFXDataComponent>();
    data.FactoryAdd<TeamDataComponent>().team = enemy ? teams.EnemyTeam() : teams.PlayerTeam();
    actor->Load();
    actor->Initialize();
    return actor;
}

std::shared_ptr<DamageResult> CombatActorTest::Hit(const Handle<Actor>& attacker, const Handle<Actor>& target,
                                                   float amount, Damage::Type type, Damage::Attributes attributes,
                                                   const CombatModifiers& modifiers)
{
    ApplyDamageAction hit(attacker, ValuePackage::Of(amount), type, {}, {target});
    // Attributes and modifiers belong to the action, so they must be in place before Execute.
    hit.damageAttributes = attributes;
    hit.AddModifiers(modifiers);
    std::shared_ptr<DamageResult> result;
    // Silences the listener when this returns.
    const Tracked listener;
    // The callback writes to a local variable, which is sound because the listener is declared
    // after the result and so goes first. The result stays null if the target is told of no damage
    // during Execute, and holds the last one if it is told of several.
    ActorEventManager::Instance().SubscribeToDirectEvent<ActorEvents::ReceiveDamage>(
        target, {&listener, [&](const ActorEvent& event) { result = event.As<DamagePayload>().damageResult; }});
    hit.Execute();
    return result;
}

float CombatActorTest::HealthOf(const Handle<Actor>& actor)
{
    return actor->Data().Get<HealthDataComponent>().CurrentHealth();
}

ShieldDataComponent& CombatActorTest::ShieldOf(const Handle<Actor>& actor)
{
    return actor->Data().Get<ShieldDataComponent>();
}

StatDataComponent& CombatActorTest::StatsOf(const Handle<Actor>& actor)
{
    return actor->Data().Get<StatDataComponent>();
}

} // namespace glimmets
