/*
 * Feeds one leveled stat to the description, the upgrade text and a damage reaction. The ability
 * only registers the reaction; whether a given hit earns the bonus is left to ShieldBreakReaction.
 */
#include "game/abilities/shared/ShieldBreakPassive.h"

#include "game/abilities/reactions/DamageBonusReactions.h"

namespace glimmets
{
namespace
{

// The cast is unchecked and relies on the set being a ShieldBreakPassiveAttributeSet, which the
// header's data component alias demands.
const LeveledStat& Bonus(const IAbilityDataComponent& data)
{
    return static_cast<const ShieldBreakPassiveAttributeSet&>(data.AbilityXml()).shieldBreakDamageData;
}

} // namespace

void ShieldBreakPassiveAttributeSet::Map(const XmlFields& xml)
{
    PassiveAbilityAttributeSet::Map(xml);
    xml.Child("ShieldBreakDamageFlat", shieldBreakDamageData);
}

ILeveledAbilityDataComponent::Texts ShieldBreakPassiveData::DescriptionValues() const
{
    return {Whole(Bonus(*this))};
}

ILeveledAbilityDataComponent::Texts ShieldBreakPassiveData::UpgradeValues(int level) const
{
    return {WholeGain(level, Bonus(*this))};
}

void ShieldBreakPassiveAbility::BuildReactions()
{
    AddReaction<ShieldBreakReaction>(Stat(Bonus(AbilityDataSet())), DamageModType::Additive);
}

} // namespace glimmets
