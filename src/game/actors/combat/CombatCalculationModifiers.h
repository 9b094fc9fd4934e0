// What an ability or status effect contributes to one hit or heal. They apply in the order collected.
#pragma once

#include "game/battle/model/GlimmetCombatSettings.h"

namespace glimmets
{

// One contribution to an amount, either a factor or a flat addition. The defaults, 1 and 0, are
// neutral, so a subclass overrides just the side it affects and a calculation can ask every
// modifier for both without knowing its kind.
class CombatCalculationModifierBase
{
public:
    // The order of the enumerators is the order CompareTo yields, so inserting or moving one
    // changes how modifiers rank.
    enum class EModifierPriority
    {
        BasicMultiplierModifier,
        CompoundMultiplierModifier,
        ComboMultiplierModifier,
        RangedModifier
    };

    virtual ~CombatCalculationModifierBase() = default;
    virtual EModifierPriority Priority() const = 0;
    virtual float GetModifierMultiplier() const { return 1; }
    virtual float GetModifierAdditive() const { return 0; }
    // Compares the kind alone: two modifiers of the same kind are equal here even when their
    // numbers differ, so this must not serve as a test for identity.
    std::strong_ordering CompareTo(const CombatCalculationModifierBase& other) const
    {
        return Priority() <=> other.Priority();
    }
};

using CombatModifier = std::shared_ptr<CombatCalculationModifierBase>;
using CombatModifiers = std::vector<CombatModifier>;
using RangeEffectivenessMode = GlimmetCombatSettings::RangeEffectivenessSettings::Mode;

class BasicMultiplierModifier : public CombatCalculationModifierBase
{
public:
    explicit BasicMultiplierModifier(float multiplier) : multiplier(multiplier) {}
    EModifierPriority Priority() const override { return EModifierPriority::BasicMultiplierModifier; }
    float GetModifierMultiplier() const override { return multiplier; }

private:
    float multiplier;
};

// Leaves the multiplier at its neutral 1. It has no enumerator of its own and shares the rank of
// BasicMultiplierModifier, so CompareTo finds the two equal.
class BasicAdditiveModifier : public CombatCalculationModifierBase
{
public:
    explicit BasicAdditiveModifier(float additive) : additive(additive) {}
    EModifierPriority Priority() const override { return EModifierPriority::BasicMultiplierModifier; }
    float GetModifierAdditive() const override { return additive; }

private:
    float additive;
};

// Here the multiplier is the whole factor for one step, applied compoundCount times over: 1.1 with
// a count of 3 gives 1.331.
class CompoundMultiplierModifier : public CombatCalculationModifierBase
{
public:
    CompoundMultiplierModifier(float multiplier, int compoundCount)
        : multiplier(multiplier), compoundCount(compoundCount)
    {
    }
    EModifierPriority Priority() const override { return EModifierPriority::CompoundMultiplierModifier; }
    float GetModifierMultiplier() const override;

private:
    float multiplier;
    int compoundCount;
};

// Here the multiplier is the bonus per step, not a whole factor, and it grows in a straight line:
// 0.1 with a comboCount of 3 gives 1.3. A count of 0 gives 1.
class ComboMultiplierModifier : public CombatCalculationModifierBase
{
public:
    ComboMultiplierModifier(float multiplier, int comboCount) : multiplier(multiplier), comboCount(comboCount) {}
    EModifierPriority Priority() const override { return EModifierPriority::ComboMultiplierModifier; }
    float GetModifierMultiplier() const override { return multiplier * static_cast<float>(comboCount) + 1; }

private:
    float multiplier;
    int comboCount;
};

// The distance is fixed at construction, so later movement of the actors does not alter it. The
// tuning, in contrast, is looked up at each call.
class RangedModifier : public CombatCalculationModifierBase
{
public:
    RangedModifier(RangeEffectivenessMode rangeEffectivenessMode, float distance)
        : rangeEffectivenessMode(rangeEffectivenessMode), distance(distance)
    {
    }
    EModifierPriority Priority() const override { return EModifierPriority::RangedModifier; }
    float GetModifierMultiplier() const override;

private:
    RangeEffectivenessMode rangeEffectivenessMode;
    float distance;
};

} // namespace glimmets
