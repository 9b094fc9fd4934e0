/*
 * Turns a stat recipe into a new modifier, reading the package's value once, so that later changes
 * of the source leave the modifier alone.
 */
#include "game/actors/stats/StatPackage.h"

namespace glimmets
{

std::shared_ptr<StatModifier> StatModifierPackage::CreateModifier() const
{
    const float amount = Require(modifierAbilityStat, "stat package").GetValue();
    const auto modifier = std::make_shared<ModStatGeneric>(applicableStat);
    float& number = modifierMode == Mode::Flat              ? modifier->additive
                    : modifierMode == Mode::AddedPercentage ? modifier->addedMultiplier
                                                            : modifier->compoundedMultiplier;
    // An amount of 0.2 with Negative and AddedPercentage gives an addedMultiplier of -0.2.
    number = statusEffectModifierType == ModType::Negative ? -amount : amount;
    return modifier;
}

} // namespace glimmets
