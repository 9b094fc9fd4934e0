/*
 * Computes a hit in two stages. The constructor rolls critical hit and variance and fixes them in
 * rawDamage; GetResultForTarget then works from that without rolling, so all targets share the
 * same luck. For each target the modifiers come first, then the shield takes its part, and only
 * the remainder meets element, defence and amplification. Shield and health are merely read here,
 * so the caller has to carry out the result.
 */
#include "game/actors/combat/Damage.h"

#include "game/actors/combat/CombatCalculationModifiers.h"
#include "game/actors/combat/CombatCalculatorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/combat/ShieldDataComponent.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/stats/StatPackage.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"

namespace glimmets
{

namespace
{

constexpr float pvpDamageFactor = 0.5f;
constexpr float minimumDamage = 1;

// Goes through the list twice so that flat bonuses are not scaled by the multipliers: 10 with a
// factor of 2 and an addition of 3 gives 23, wherever the addition stands in the list. Entries
// must not be null.
float Modify(float amount, const CombatModifiers& modifiers)
{
    for (const CombatModifier& modifier : modifiers)
        amount *= modifier->GetModifierMultiplier();
    for (const CombatModifier& modifier : modifiers)
        amount += modifier->GetModifierAdditive();
    return amount;
}

} // namespace

Damage::Damage(const Handle<Actor>& attacker, Type damageType, const IStatPackage& damageStat, BehaviourID damageSource,
               Attributes damageAttributes)
    : attacker(attacker), damageType(damageType), damageAttributes(damageAttributes), damageSource(damageSource)
{
    // An attacker without stats can still deal damage: both factors then keep their default of 1,
    // as they do for true damage.
    if (const auto* stats = attacker->Data().TryGet<StatDataComponent>(); stats && damageType != Type::True)
    {
        // Obstacles and constructs never land critical hits, though their damage still varies.
        if (!CountsHits(*attacker))
            criticalMultiplier = CombatCalculatorUtils::GetCriticalMultiplier(*stats);
        damageVariance = CombatCalculatorUtils::GetDamageVarianceMultiplier(*stats);
    }
    rawDamage = damageStat.GetValue() * criticalMultiplier * damageVariance;
    // Scales the raw amount before any modifiers, so flat additions to a hit are not halved in
    // PvP.
    if (const auto arena = GameStateManager::ActiveArenaData(); arena && arena->IsPvpMatch())
        rawDamage *= pvpDamageFactor;
}

bool Damage::CountsHits(const Actor& actor)
{
    return actor.Category() == ActorCategory::Obstacle || actor.Category() == ActorCategory::Construct;
}

std::shared_ptr<DamageResult> Damage::GetResultForTarget(const Handle<Actor>& target,
                                                         const CombatModifiers& modifiers) const
{
    // Returns before modifiers, shield and NeverLethal are looked at, so the 1 goes straight to
    // health.
    if (CountsHits(*target))
        return std::make_shared<DamageResult>(DamageResult{*this, target, Type::True, 1});

    const auto result = std::make_shared<DamageResult>(DamageResult{*this, target, damageType});
    const DataCollection& data = target->Data();
    // With this flag the stat is a share of maximum, not current, health: 0.25 against a maximum
    // of 200 makes 50.
    const float scale = HasFlag(damageAttributes, Attributes::PercentOfTargetHealth)
                            ? data.Get<HealthDataComponent>().GetMaxHealth()
                            : 1;
    const float amount = Modify(rawDamage * scale, modifiers);
    // The shield absorbs the amount before defence or element. A hit of 30 on a shield of 20 puts
    // 20 here and leaves 10; a hit of 0.4 still costs an active shield 1.
    if (const auto* shield = data.TryGet<ShieldDataComponent>(); shield && shield->ShieldIsActive())
        result->damageToShield = std::max(std::min(amount, shield->ShieldHealth()), minimumDamage);
    // Nothing is left for health, so the remaining factors stay at 1 and the result reports no
    // element bonus or weakness. Without a shield, an amount of 0 or less also ends here, without
    // the minimum.
    if (!(amount > result->damageToShield))
        return result;

    const auto& stats = data.Get<StatDataComponent>();
    if (damageType != Type::True)
        result->elementMultiplier = CombatCalculatorUtils::GetElementMultiplier(*attacker, *target);
    result->damageReductionMultiplier = CombatCalculatorUtils::GetDamageReductionMultiplier(stats, damageType);
    result->damageAmplificationMultiplier = CombatCalculatorUtils::GetDamageAmplificationMultiplier(stats);
    const float through =
        (amount - result->damageToShield) * result->elementMultiplier * result->damageReductionMultiplier;
    // A remainder of 10 with element 1.5, reduction 0.8 and amplification 1.25 gives 15. The
    // minimum keeps high defence from cancelling a hit.
    result->damageToHealth = std::max(result->damageAmplificationMultiplier * through, minimumDamage);
    if (HasFlag(damageAttributes, Attributes::NeverLethal))
    {
        // Leaves the target at least 1 health: at 5 it loses 4 at most. This comes after the
        // minimum, so a target at 1 or below loses 0.
        const float spare = std::max(data.Get<HealthDataComponent>().CurrentHealth() - 1, 0.0f);
        result->damageToHealth = std::min(result->damageToHealth, spare);
    }
    return result;
}

} // namespace glimmets
