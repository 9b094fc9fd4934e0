// A passive that adds a flat amount to its actor's hits on enemies that still have shield points.
#pragma once

#include "game/abilities/bases/PassiveAbility.h"

namespace glimmets
{

class ShieldBreakPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat shieldBreakDamageData;

protected:
    void Map(const XmlFields& xml) override;
};

class ShieldBreakPassiveData : public ILeveledAbilityDataComponent
{
protected:
    Texts DescriptionValues() const override;
    Texts UpgradeValues(int level) const override;
};

class ShieldBreakPassiveAbility : public PassiveAbility
{
private:
    void BuildReactions() override;
};

template <std::derived_from<ShieldBreakPassiveAttributeSet> Set>
using ShieldBreakPassiveDataComponent = AbilityDataComponent<ShieldBreakPassiveData, Set>;
template <std::derived_from<ShieldBreakPassiveData> Data>
using ShieldBreakPassiveAbilityBase = AbilityBehaviourBase<ShieldBreakPassiveAbility, Data>;

} // namespace glimmets
