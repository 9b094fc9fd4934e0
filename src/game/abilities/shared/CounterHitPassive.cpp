/*
 * Uses one leveled damage value for the description, the upgrade text and the physical hit queued
 * on each enemy that the base class passes to Counter.
 */
#include "game/abilities/shared/CounterHitPassive.h"

namespace glimmets
{
namespace
{

// Texts and hit both go through here, so they can't draw on different stats. The unchecked cast
// needs a set derived from CounterHitPassiveAttributeSet.
const LeveledStat& CounterDamage(const IAbilityDataComponent& data)
{
    return static_cast<const CounterHitPassiveAttributeSet&>(data.AbilityXml()).damageData;
}

} // namespace

void CounterHitPassiveAttributeSet::Map(const XmlFields& xml)
{
    PassiveAbilityAttributeSet::Map(xml);
    xml.Child("Damage", damageData);
}

ILeveledAbilityDataComponent::Texts CounterHitPassiveData::DescriptionValues() const
{
    return {Whole(CounterDamage(*this))};
}

ILeveledAbilityDataComponent::Texts CounterHitPassiveData::UpgradeValues(int level) const
{
    return {WholeGain(level, CounterDamage(*this))};
}

void CounterHitPassiveAbility::Counter(const Handle<Actor>& enemy)
{
    Queue().DealDamage({enemy}, Damage::Type::Physical, Stat(CounterDamage(AbilityDataSet())));
}

} // namespace glimmets
