/*
 * Connects abilities to their data component and to the reports of the actors they spawn. Loading
 * finds the data component by the type the ability names; the typed accessors then cast that one
 * handle. BehaviourProxy events are passed to OnProxy, from where a default ability can deal its
 * damage in plain, main or ranged form, each built on the one before.
 */
#include "game/abilities/bases/AbilityBehaviour.h"

#include "game/abilities/projectiles/ProjectileDataComponent.h"

namespace glimmets
{

void AbilityBehaviour::OnLoad()
{
    // The cast is to a reference, so a component of the wrong kind throws at load and not at first
    // use.
    dataSet = dynamic_cast<IAbilityDataComponent&>(MyActor()->Data().Get(DataComponentClassType().Id()));
}

void AbilityBehaviour::SubscribeToExecuteEvents()
{
    SubscribeToDirectEvent<ActorEvents::BehaviourProxy>();
}

void AbilityBehaviour::OnExecute(const ActorEvent& event)
{
    if (event.Is<ActorEvents::BehaviourProxy>())
        OnProxy(event.As<ProxyPayload>());
}

void AbilityBehaviour::SelfBlock::Set(BehaviourBase& behaviour, bool block)
{
    // Stores the new state and compares it with the old one, so setting true twice adds one
    // blocker and a first false removes none. The blocker is identified by this object's address,
    // so it must not move while it blocks.
    if (std::exchange(blocking, block) == block)
        return;
    if (block)
        behaviour.AddBlocker(this);
    else
        behaviour.RemoveBlocker(this);
}

IDefaultAbilityDataComponent& DefaultAbilityBehaviour::DefaultData() const
{
    // Unchecked cast: it relies on the ability naming a data component of this kind.
    return static_cast<IDefaultAbilityDataComponent&>(AbilityDataSet());
}

ApplyDamageAction& DefaultAbilityBehaviour::DealPlainDamage(ActorList targets)
{
    return Queue().DealDamage(std::move(targets), DefaultData().AbilityXml().damageType,
                              DefaultData().DamageAbilityStat());
}

ApplyDamageAction& DefaultAbilityBehaviour::DealMainDamage(ActorList targets)
{
    ApplyDamageAction& hit = DealPlainDamage(std::move(targets));
    // The modifiers are collected now, while queueing, so a provider added later does not affect
    // this hit.
    hit.AddModifiers(DefaultData().CollectExternalDamageModifiers());
    return hit;
}

void DefaultAbilityBehaviour::DealRangedDamage(const ProxyPayload& report)
{
    // Reports that are not from a projectile give null here and deal no damage.
    if (const ProjectileProxyPayload* shot = ProjectileProxyPayload::From(report))
        DealMainDamage({shot->targetActor})
            .AddModifier(
                std::make_shared<RangedModifier>(RangeEffectivenessMode::Standard, shot->GetDistanceTravelled()));
}

ILeveledAbilityDataComponent& LeveledAbilityBehaviour::LeveledData() const
{
    return static_cast<ILeveledAbilityDataComponent&>(AbilityDataSet());
}

} // namespace glimmets
