// What the abilities that change stats share: they name each change once, in BuildModifiers, and keep the list, from
// which modifiers are made afresh whenever they are applied.
#pragma once

#include "game/actors/stats/StatPackage.h"

namespace glimmets
{

class StatModifierBuilder
{
protected:
    using Mode = StatModifierPackage::Mode;
    using ModType = StatModifierPackage::ModType;

    virtual ~StatModifierBuilder() = default;

    // Calls AddStatModifier for each stat.
    virtual void BuildModifiers() = 0;
    void AddStatModifier(StatType stat, StatPackage amount, Mode mode, ModType sign = ModType::Positive)
    {
        modifierPackages.push_back({stat, std::move(amount), mode, sign});
    }
    void ClearModifierPackages() { modifierPackages.clear(); }
    const std::vector<StatModifierPackage>& ModifierPackages() const { return modifierPackages; }

private:
    std::vector<StatModifierPackage> modifierPackages;
};

} // namespace glimmets
