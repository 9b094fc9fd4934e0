/*
 * Changes an actor's stats for as long as an effect runs. Constructors only record recipes with
 * frozen values; the start of the effect turns each one into a modifier on the owner's
 * StatDataComponent, and shutdown removes those same modifiers. The lists of recipes and of
 * applied modifiers run in the same order, and the description relies on that. A recipe therefore
 * has to be added before the effect begins.
 */
#include "game/actors/status/StatModifierStatusEffects.h"

#include "game/actors/stats/StatDataComponent.h"

namespace glimmets
{

using enum EStatusEffectAttributes;

REGISTER_TYPE(AccuracyUpStatusEffect);
REGISTER_TYPE(AttackDownStatusEffect);
REGISTER_TYPE(AttackUpStatusEffect);
REGISTER_TYPE(CritChanceUpStatusEffect);
REGISTER_TYPE(DefenseDownStatusEffect);
REGISTER_TYPE(DefenseUpStatusEffect);
REGISTER_TYPE(EffectPowerDownStatusEffect);
REGISTER_TYPE(EffectPowerUpStatusEffect);
REGISTER_TYPE(ElementDamageDebuffStatusEffect);
REGISTER_TYPE(ResistanceDownStatusEffect);
REGISTER_TYPE(BoostedElementDamageStatusEffect);
REGISTER_TYPE(DamageAmplificationStatusEffect);
REGISTER_TYPE(EnrageStatusEffect);
REGISTER_TYPE(RallyCryStatusEffect);

// The sign of this first modifier settles whether the whole effect is a buff or a debuff;
// modifiers added later do not alter that.
StatModifierStatusEffectBase::StatModifierStatusEffectBase(StatType stat, const StatPackage& abilityStat, Mode mode,
                                                           ModType sign)
    : StatusEffectBase(sign == ModType::Positive ? isBuff : isDebuff)
{
    AddStatusEffectModifier(stat, abilityStat, mode, sign);
}

void StatModifierStatusEffectBase::AddStatusEffectModifier(StatType stat, const StatPackage& abilityStat, Mode mode,
                                                           ModType sign)
{
    // Freezing here, not in OnBegin, fixes the number at construction, however long the effect
    // waits to begin.
    modifiersPackages.push_back({stat, ValuePackage::Freeze(abilityStat), mode, sign});
}

void StatModifierStatusEffectBase::OnBegin()
{
    // emplace_back returns the stored pointer, so the component and this list share one modifier,
    // and OnShutdown can name it for removal.
    for (const StatModifierPackage& package : modifiersPackages)
        MyActor()->Data().Get<StatDataComponent>().AddModifier(appliedModifiers.emplace_back(package.CreateModifier()));
}

void StatModifierStatusEffectBase::OnShutdown()
{
    // The exchange empties the list first, so a second shutdown removes nothing, and a new start
    // fills it from index 0 again, in step with the recipes.
    for (const auto& modifier : std::exchange(appliedModifiers, {}))
        MyActor()->Data().Get<StatDataComponent>().RemoveModifier(modifier);
}

std::vector<float> StatModifierStatusEffectBase::GetDescriptionArgs() const
{
    // The result is empty before the effect begins and after it shuts down, since it is built from
    // applied modifiers.
    std::vector<float> arguments;
    for (size_t i = 0; i < appliedModifiers.size(); ++i)
    {
        const StatModifier& modifier = *appliedModifiers[i];
        // The mode picks the getter for the one field that CreateModifier filled.
        const Mode mode = modifiersPackages[i].modifierMode;
        arguments.push_back(mode == Mode::Flat              ? modifier.GetAdditive()
                            : mode == Mode::AddedPercentage ? modifier.GetMultiplier()
                                                            : modifier.GetCompoundedMultiplier());
    }
    return arguments;
}

BoostedElementDamageStatusEffect::BoostedElementDamageStatusEffect(const StatPackage& flatElementBoostAbilityStat,
                                                                   BoostType boostType)
    : StatModifierStatusEffectBase(isBuff)
{
    // A boost of a type it does not know changes nothing.
    if (boostType == BoostType::Flat || boostType == BoostType::Percent)
        AddStatusEffectModifier(StatType::StatElementBonusIntensity, flatElementBoostAbilityStat,
                                boostType == BoostType::Flat ? Mode::Flat : Mode::AddedPercentage, ModType::Positive);
}

DamageAmplificationStatusEffect::DamageAmplificationStatusEffect(const StatPackage& damageAmplifierAbilityStat)
    : StatModifierStatusEffectBase(isDebuff)
{
    // The sign is Positive because the amplifier goes up, though that hurts the owner. Hence the
    // base is given isDebuff directly: the constructor that derives it from the sign would mark
    // this as a buff.
    AddStatusEffectModifier(StatType::StatIncomingDamageAmplifier, damageAmplifierAbilityStat,
                            Mode::MultipliedPercentage, ModType::Positive);
}

EnrageStatusEffect::EnrageStatusEffect(const StatPackage& damageBuffAbilityStat, Mode damageMode,
                                       const StatPackage& defenseDebuffAbilityStat, Mode defenseMode)
    : StatModifierStatusEffectBase(StatType::StatPhysicalDamage, damageBuffAbilityStat, damageMode, ModType::Positive)
{
    // The amount is passed as a positive number and negated by the sign: 0.2 lowers defence by 0.2
    // in the given mode. The effect still counts as a buff, because the damage modifier came
    // first.
    AddStatusEffectModifier(StatType::StatDefense, defenseDebuffAbilityStat, defenseMode, ModType::Negative);
}

RallyCryStatusEffect::RallyCryStatusEffect(const StatPackage& physicalDamageBuff,
                                           const StatPackage& physicalDefenseBuff)
    : StatModifierStatusEffectBase(StatType::StatPhysicalDamage, physicalDamageBuff, Mode::AddedPercentage,
                                   ModType::Positive)
{
    // Added second, so the description gives damage first and defence after it.
    AddStatusEffectModifier(StatType::StatDefense, physicalDefenseBuff, Mode::AddedPercentage, ModType::Positive);
}

} // namespace glimmets
