// The status effects that are nothing but stat modifiers, put on when they begin and taken off when they end.
#pragma once

#include "game/actors/stats/StatPackage.h"
#include "game/actors/status/StatusEffectBase.h"

namespace glimmets
{

class StatModifierStatusEffectBase : public StatusEffectBase
{
public:
    using Mode = StatModifierPackage::Mode;
    using ModType = StatModifierPackage::ModType;

    // One per modifier; negative where the stat is lowered.
    std::vector<float> GetDescriptionArgs() const override;

protected:
    using StatusEffectBase::StatusEffectBase;
    // A buff when it raises the stat, a debuff when it lowers it.
    StatModifierStatusEffectBase(StatType stat, const StatPackage& amount, Mode mode, ModType sign);

    void AddStatusEffectModifier(StatType stat, const StatPackage& amount, Mode mode, ModType sign);

private:
    void OnBegin() override;
    void OnShutdown() override;

    std::vector<StatModifierPackage> modifiersPackages;
    StatModifiers appliedModifiers;
};

struct AccuracyUpStatusEffect : StatModifierStatusEffectBase
{
    explicit AccuracyUpStatusEffect(const StatPackage& amount)
        : StatModifierStatusEffectBase(StatType::StatEffectAccuracy, amount, Mode::Flat, ModType::Positive)
    {
    }
};

struct AttackDownStatusEffect : StatModifierStatusEffectBase
{
    AttackDownStatusEffect(const StatPackage& amount, Mode mode)
        : StatModifierStatusEffectBase(StatType::StatPhysicalDamage, amount, mode, ModType::Negative)
    {
    }
};

struct AttackUpStatusEffect : StatModifierStatusEffectBase
{
    AttackUpStatusEffect(const StatPackage& amount, Mode mode)
        : StatModifierStatusEffectBase(StatType::StatPhysicalDamage, amount, mode, ModType::Positive)
    {
    }
};

struct CritChanceUpStatusEffect : StatModifierStatusEffectBase
{
    CritChanceUpStatusEffect(const StatPackage& amount, Mode mode)
        : StatModifierStatusEffectBase(StatType::StatCritChance, amount, mode, ModType::Positive)
    {
    }
};

struct DefenseDownStatusEffect : StatModifierStatusEffectBase
{
    DefenseDownStatusEffect(const StatPackage& amount, Mode mode)
        : StatModifierStatusEffectBase(StatType::StatDefense, amount, mode, ModType::Negative)
    {
    }
};

struct DefenseUpStatusEffect : StatModifierStatusEffectBase
{
    DefenseUpStatusEffect(const StatPackage& amount, Mode mode)
        : StatModifierStatusEffectBase(StatType::StatDefense, amount, mode, ModType::Positive)
    {
    }
};

struct EffectPowerDownStatusEffect : StatModifierStatusEffectBase
{
    EffectPowerDownStatusEffect(const StatPackage& amount, Mode mode)
        : StatModifierStatusEffectBase(StatType::StatEffectPower, amount, mode, ModType::Negative)
    {
    }
};

struct EffectPowerUpStatusEffect : StatModifierStatusEffectBase
{
    EffectPowerUpStatusEffect(const StatPackage& amount, Mode mode)
        : StatModifierStatusEffectBase(StatType::StatEffectPower, amount, mode, ModType::Positive)
    {
    }
};

struct ElementDamageDebuffStatusEffect : StatModifierStatusEffectBase
{
    explicit ElementDamageDebuffStatusEffect(const StatPackage& amount)
        : StatModifierStatusEffectBase(StatType::StatElementBonusIntensity, amount, Mode::Flat, ModType::Negative)
    {
    }
};

struct ResistanceDownStatusEffect : StatModifierStatusEffectBase
{
    ResistanceDownStatusEffect(const StatPackage& amount, Mode mode)
        : StatModifierStatusEffectBase(StatType::StatResistance, amount, mode, ModType::Negative)
    {
    }
};

struct BoostedElementDamageStatusEffect : StatModifierStatusEffectBase
{
    enum class BoostType
    {
        Flat,
        Percent
    };

    BoostedElementDamageStatusEffect(const StatPackage& amount, BoostType boostType);
};

// The amount is a whole factor on incoming damage, such as 1.25.
struct DamageAmplificationStatusEffect : StatModifierStatusEffectBase
{
    explicit DamageAmplificationStatusEffect(const StatPackage& factor);
};

struct EnrageStatusEffect : StatModifierStatusEffectBase
{
    EnrageStatusEffect(const StatPackage& damageBuff, Mode damageMode, const StatPackage& defenseDebuff,
                       Mode defenseMode);
};

struct RallyCryStatusEffect : StatModifierStatusEffectBase
{
    RallyCryStatusEffect(const StatPackage& physicalDamageBuff, const StatPackage& physicalDefenseBuff);
};

} // namespace glimmets
