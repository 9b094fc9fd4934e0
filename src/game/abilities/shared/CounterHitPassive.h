// A passive that hurts each enemy that runs into its actor while it is someone else's turn.
#pragma once

#include "game/abilities/shared/EventPassives.h"

namespace glimmets
{

class CounterHitPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat damageData;

protected:
    void Map(const XmlFields& xml) override;
};

class CounterHitPassiveData : public ILeveledAbilityDataComponent
{
protected:
    Texts DescriptionValues() const override;
    Texts UpgradeValues(int level) const override;
};

class CounterHitPassiveAbility : public CounterPassiveAbility
{
private:
    void Counter(const Handle<Actor>& enemy) override;
};

template <std::derived_from<CounterHitPassiveAttributeSet> Set>
using CounterHitPassiveDataComponent = AbilityDataComponent<CounterHitPassiveData, Set>;
template <std::derived_from<CounterHitPassiveData> Data>
using CounterHitPassiveAbilityBase = AbilityBehaviourBase<CounterHitPassiveAbility, Data>;

} // namespace glimmets
