// The status effects that are nothing but stat modifiers, put on when they begin and taken off when they end.
#pragma once

#include "game/actors/stats/StatPackage.h"
#include "game/actors/status/StatusEffectBase.h"

namespace glimmets
{

// Ties stat changes to the life of a status effect. A derived constructor names the stat, amount,
// mode and sign, and the package waits in a list until StatusEffectBase::Initialize calls OnBegin;
// OnShutdown is the matching call at the end. The derived structs differ in little but these
// arguments, yet each is a kind of its own, because Kind() is the typeid of the concrete struct.
// AttackUp and AttackDown can therefore sit on one actor together, while a second AttackUp
// replaces the first even when its mode differs.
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
    StatModifierStatusEffectBase(StatType stat, const StatPackage& abilityStat, Mode mode, ModType sign);

    // For effects that change more than one stat. It has to run before Initialize, because the
    // modifiers go on when the effect begins. The tooltip has room for two values, so a third
    // modifier would not show there.
    void AddStatusEffectModifier(StatType stat, const StatPackage& abilityStat, Mode mode, ModType sign);

private:
    // Called near the end of Initialize, when the owner, the originator and the action list are
    // already set.
    void OnBegin() override;
    // Called from Shutdown and not from Finish, so an effect that has run out keeps its modifiers
    // until its last actions are done and it is removed.
    void OnShutdown() override;

    // What the effect is set to change, filled during construction, before there is an owner.
    std::vector<StatModifierPackage> modifiersPackages;
    // Kept apart from the packages: these belong to the owner the effect is on now.
    StatModifiers appliedModifiers;
};

struct AccuracyUpStatusEffect : StatModifierStatusEffectBase
{
    // Takes no mode, because this bonus is always flat.
    explicit AccuracyUpStatusEffect(const StatPackage& accuracyBuffAbilityStat)
        : StatModifierStatusEffectBase(StatType::StatEffectAccuracy, accuracyBuffAbilityStat, Mode::Flat,
                                       ModType::Positive)
    {
    }
};

struct AttackDownStatusEffect : StatModifierStatusEffectBase
{
    // Lowers the same stat that AttackUpStatusEffect raises. The sign comes from
    // ModType::Negative, not from the caller.
    AttackDownStatusEffect(const StatPackage& damageDebuffAbilityStat, Mode mode)
        : StatModifierStatusEffectBase(StatType::StatPhysicalDamage, damageDebuffAbilityStat, mode, ModType::Negative)
    {
    }
};

struct AttackUpStatusEffect : StatModifierStatusEffectBase
{
    AttackUpStatusEffect(const StatPackage& abilityStatPayload, Mode mode)
        : StatModifierStatusEffectBase(StatType::StatPhysicalDamage, abilityStatPayload, mode, ModType::Positive)
    {
    }
};

struct CritChanceUpStatusEffect : StatModifierStatusEffectBase
{
    CritChanceUpStatusEffect(const StatPackage& critChanceBuffAbilityStat, Mode mode)
        : StatModifierStatusEffectBase(StatType::StatCritChance, critChanceBuffAbilityStat, mode, ModType::Positive)
    {
    }
};

struct DefenseDownStatusEffect : StatModifierStatusEffectBase
{
    DefenseDownStatusEffect(const StatPackage& defenseDebuffAbilityStat, Mode mode)
        : StatModifierStatusEffectBase(StatType::StatDefense, defenseDebuffAbilityStat, mode, ModType::Negative)
    {
    }
};

struct DefenseUpStatusEffect : StatModifierStatusEffectBase
{
    DefenseUpStatusEffect(const StatPackage& defenseBuffAbilityStat, Mode mode)
        : StatModifierStatusEffectBase(StatType::StatDefense, defenseBuffAbilityStat, mode, ModType::Positive)
    {
    }
};

struct EffectPowerDownStatusEffect : StatModifierStatusEffectBase
{
    EffectPowerDownStatusEffect(const StatPackage& effectDamageDebuffAbilityStat, Mode mode)
        : StatModifierStatusEffectBase(StatType::StatEffectPower, effectDamageDebuffAbilityStat, mode,
                                       ModType::Negative)
    {
    }
};

struct EffectPowerUpStatusEffect : StatModifierStatusEffectBase
{
    EffectPowerUpStatusEffect(const StatPackage& effectPowerBuff, Mode mode)
        : StatModifierStatusEffectBase(StatType::StatEffectPower, effectPowerBuff, mode, ModType::Positive)
    {
    }
};

struct ElementDamageDebuffStatusEffect : StatModifierStatusEffectBase
{
    // Always flat, like the accuracy bonus, so the caller gives only the amount.
    explicit ElementDamageDebuffStatusEffect(const StatPackage& flatElementDamageDebuffAbilityStat)
        : StatModifierStatusEffectBase(StatType::StatElementBonusIntensity, flatElementDamageDebuffAbilityStat,
                                       Mode::Flat, ModType::Negative)
    {
    }
};

struct ResistanceDownStatusEffect : StatModifierStatusEffectBase
{
    ResistanceDownStatusEffect(const StatPackage& resistanceDownAbilityStat, Mode mode)
        : StatModifierStatusEffectBase(StatType::StatResistance, resistanceDownAbilityStat, mode, ModType::Negative)
    {
    }
};

// Both boost types share this one kind, so a flat boost and a percent boost replace each other and
// never add up.
struct BoostedElementDamageStatusEffect : StatModifierStatusEffectBase
{
    enum class BoostType
    {
        Flat,
        Percent
    };

    BoostedElementDamageStatusEffect(const StatPackage& flatElementBoostAbilityStat, BoostType boostType);
};

// The amount is a whole factor on incoming damage, such as 1.25.
struct DamageAmplificationStatusEffect : StatModifierStatusEffectBase
{
    // As a factor, 1.25 turns 100 incoming damage into 125, and 1 changes nothing.
    explicit DamageAmplificationStatusEffect(const StatPackage& damageAmplifierAbilityStat);
};

// Two changes in one effect, each with its own amount and mode. They share one duration, so they
// come and go together.
struct EnrageStatusEffect : StatModifierStatusEffectBase
{
    EnrageStatusEffect(const StatPackage& damageBuffAbilityStat, Mode damageMode,
                       const StatPackage& defenseDebuffAbilityStat, Mode defenseMode);
};

// A kind apart from AttackUp and DefenseUp, so it can stand beside them on the same actor.
struct RallyCryStatusEffect : StatModifierStatusEffectBase
{
    RallyCryStatusEffect(const StatPackage& physicalDamageBuff, const StatPackage& physicalDefenseBuff);
};

} // namespace glimmets
