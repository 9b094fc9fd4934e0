/*
 * Deals one amount of damage to a list of targets. Execute builds a single Damage for the whole
 * list and hands it to ApplyDamageToTarget for one target after another. There, direct events to
 * both sides collect modifiers, the result is worked out, shield and health are lowered, and the
 * outcome is announced.
 */
#include "game/actors/combat/ApplyDamageAction.h"

#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/combat/ShieldDataComponent.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/fx/texts/FlyawayManager.h"

namespace glimmets
{

ApplyDamageAction::ApplyDamageAction(Handle<Actor> attacker, StatPackage amount, Damage::Type damageType,
                                     BehaviourID damageSource, ActorList targets)
    : attacker(std::move(attacker)), damageAbilityStat(std::move(amount)), damageType(damageType),
      damageSource(damageSource), targets(std::move(targets))
{
}

void ApplyDamageAction::Execute()
{
    Damage damage(attacker, damageType, Require(damageAbilityStat, "damage amount"), damageSource, damageAttributes);
    for (const Handle<Actor>& target : targets)
        ApplyDamageToTarget(damage, target);
}

std::shared_ptr<DamageResult> ApplyDamageAction::ApplyDamageToTarget(Damage& damage, const Handle<Actor>& target)
{
    auto& bus = ActorEventManager::Instance();
    DamageModifierCollectionPayload collection(attacker, target, damage);
    bus.FireDirectEvent<ActorEvents::CollectDamageModifiersOnApply>(attacker, collection);
    bus.FireDirectEvent<ActorEvents::CollectDamageModifiersOnReceive>(target, collection);
    // A fresh copy for each target, so modifiers collected for one do not carry over to the next.
    CombatModifiers modifiers = damageModifiers;
    std::ranges::copy(collection.GetModifiers(), std::back_inserter(modifiers));

    const auto result = damage.GetResultForTarget(target, modifiers);
    // The component is fetched only for a positive share, so a target whose shield takes no damage
    // needs no ShieldDataComponent.
    if (result->damageToShield > 0)
        target->Data().Get<ShieldDataComponent>().DecreaseShield(result->damageToShield);
    if (result->damageToHealth > 0)
        target->Data().Get<HealthDataComponent>().RemoveHealth(result);

    // Sent after shield and health have changed, so listeners find the target in its new state.
    DamagePayload payload(result);
    bus.FireDirectEvent<ActorEvents::ApplyDamage>(attacker, payload);
    bus.FireDirectEvent<ActorEvents::ReceiveDamage>(target, payload);
    if (target->Category() == ActorCategory::Hero || target->Category() == ActorCategory::Villain)
        FlyawayManager::ShowDamageFlyaway(*result);
    return result;
}

} // namespace glimmets
