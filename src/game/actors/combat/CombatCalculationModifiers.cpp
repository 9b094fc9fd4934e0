/*
 * Works out the multipliers that take a power of a count or a lookup in the combat settings by
 * distance.
 */
#include "game/actors/combat/CombatCalculationModifiers.h"

#include "game/data/Database.h"

namespace glimmets
{

float CompoundMultiplierModifier::GetModifierMultiplier() const
{
    // Below 1 there is nothing to compound, and a negative exponent would invert the effect. With
    // multiplier 1.5, a count of 2 gives 2.25.
    return compoundCount < 1 ? 1 : std::pow(multiplier, static_cast<float>(compoundCount));
}

float RangedModifier::GetModifierMultiplier() const
{
    return Database::Instance()
        .GetItem<GlimmetCombatSettings>()
        .rangeEffectivenessTuning.GetRangeEffectivenessMultiplier(rangeEffectivenessMode, distance);
}

} // namespace glimmets
