/*
 * Turns stats and elements into the factors that a hit or heal is multiplied by, where 1 means no
 * effect. Critical hits, variance and elements fall back to 1 when the actor lacks the stat or
 * component they check for. Defence passes through a square-root curve tuned in StatSettings, and
 * the reduction it yields is subtracted from 1. Only the critical and variance factors involve
 * chance, so the others give the same answer for the same stats and settings.
 */
#include "game/actors/combat/CombatCalculatorUtils.h"

#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/combat/ElementDatabaseItem.h"
#include "game/actors/core/Actor.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/stats/StatSettings.h"
#include "game/data/Database.h"

namespace glimmets
{

namespace
{

using enum StatType;

float RollVariance(const StatDataComponent& stats, StatType variance)
{
    if (!stats.Contains(variance))
        return 1;
    const float spread = stats.GetStatValue(variance);
    // The spread is a fraction to either side of 1: a stat of 0.1 gives a factor between 0.9 and
    // 1.1.
    return 1 + Random::Range(-spread, spread);
}

// Intensity stats are centred on 1, so an actor at exactly 1 shifts nothing: 1.2 comes out as 0.2,
// and 0.8 as -0.2.
float ExcessOverOne(const Actor& actor, StatType intensity)
{
    return actor.Data().Get<StatDataComponent>().GetStatValue(intensity) - 1;
}

} // namespace

float CombatCalculatorUtils::GetCriticalMultiplier(const StatDataComponent& attackerStats)
{
    // The stat check comes first, so that an actor without a critical chance uses up no random
    // number. The comparison is strict, so a chance of 0 does not win against a draw of 0.
    const bool critical =
        attackerStats.Contains(StatCritChance) && attackerStats.GetStatValue(StatCritChance) > Random::Value();
    return critical ? attackerStats.GetStatValue(StatCritMultiplier) : 1;
}

float CombatCalculatorUtils::GetDamageVarianceMultiplier(const StatDataComponent& attackerStats)
{
    return RollVariance(attackerStats, StatDamageVariance);
}

float CombatCalculatorUtils::GetHealingVarianceMultiplier(const StatDataComponent& stats)
{
    return RollVariance(stats, StatHealingVariance);
}

float CombatCalculatorUtils::GetElementMultiplier(const Actor& attacker, const Actor& defender)
{
    const auto* attacking = attacker.Data().TryGet<ElementDataComponent>();
    const auto* defending = defender.Data().TryGet<ElementDataComponent>();
    // The attacker's tag must name a known element. The defender needs just the component, since a
    // tag without a listed multiplier yields 1 anyway.
    if (!attacking || !defending || !attacking->ElementObject())
        return 1;
    float multiplier = attacking->ElementObject()->GetOffensiveMultiplierOnElement(defending->GetElement());
    // Intensities strengthen or soften an existing advantage or disadvantage, and a neutral
    // pairing of exactly 1 skips both branches. For example, 1.5 with an attacker intensity of 1.2
    // and a defender resistance of 1.1 becomes 1.5 + 0.2 - 0.1 = 1.6.
    if (multiplier > 1)
        multiplier += ExcessOverOne(attacker, StatElementBonusIntensity) -
                      ExcessOverOne(defender, StatElementWeaknessResistanceIntensity);
    else if (multiplier < 1)
        multiplier += ExcessOverOne(attacker, StatElementWeaknessIntensity) -
                      ExcessOverOne(defender, StatElementBonusResistanceIntensity);
    // A strong resistance can push the sum below 0, which would turn damage into a gain.
    return std::max(multiplier, 0.0f);
}

float CombatCalculatorUtils::GetDamageReductionMultiplier(const StatDataComponent& targetStats, Damage::Type damageType)
{
    if (damageType == Damage::Type::True)
        return 1;
    return 1 - (damageType == Damage::Type::Effect ? GetEffectDamageReduction(targetStats)
                                                   : GetPhysicalDamageReduction(targetStats));
}

float CombatCalculatorUtils::GetPhysicalDamageReduction(const StatDataComponent& targetStats)
{
    return GetDamageReductionFromDefenseValue(targetStats.GetStatValue(StatDefense));
}

float CombatCalculatorUtils::GetEffectDamageReduction(const StatDataComponent& targetStats)
{
    return GetDamageReductionFromDefenseValue(targetStats.GetStatValue(StatEffectDefense));
}

float CombatCalculatorUtils::GetDamageReductionFromDefenseValue(float defense)
{
    const StatSettings::DefenseTuning& tuning = Database::Instance().GetItem<StatSettings>().defense;
    // The root makes early points of defence count most: a quarter of maxDefense already gives
    // half of maxReduction. Clamping has to come before the root, which is not a number for
    // negative input.
    return std::sqrt(std::max(defense, 0.0f) / tuning.maxDefense) * tuning.maxReduction;
}

float CombatCalculatorUtils::GetDamageAmplificationMultiplier(const StatDataComponent& targetStats)
{
    // The stat is itself the factor, so 1 is its neutral value, not 0.
    return targetStats.GetStatValue(StatIncomingDamageAmplifier);
}

} // namespace glimmets
