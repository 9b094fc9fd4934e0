// Hothead answers pain with rage, and wears his enemies down.
#include "game/abilities/bases/LeaderAbility.h"
#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/shared/EventPassives.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/StatusEffectChanceCalculator.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/status/HealthStatusEffects.h"
#include "game/actors/status/StatModifierStatusEffects.h"
#include "game/actors/status/StatusEffectActions.h"

namespace glimmets
{

// His passives answer events: effect damage taken can enrage him and taunt him, and contact can
// lower an enemy's defence. His triggered abilities go through the selected targets and queue
// damage along with an effect that may fail to land. Most effects here take two numbers from the
// attribute set, a strength that goes into the effect object and an accuracy that decides whether
// it lands, so the two must not be swapped.
class HotheadLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    LeveledStat effectDefenseBuffPercentData;

private:
    void Map(const XmlFields& xml) override
    {
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("EffectDefenseBuffPercent", effectDefenseBuffPercentData);
    }
};

class HotheadLeaderDataComponent : public LeaderAbilityDataComponent<HotheadLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().effectDefenseBuffPercentData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().effectDefenseBuffPercentData)}; }
};

// The team takes less effect damage.
class HotheadLeaderAbility : public StatModifierLeaderAbilityBehaviourBase<HotheadLeaderDataComponent>
{
    void BuildModifiers() override
    {
        // The buff raises the defence stat against effects. It does not change the damage itself,
        // so how much is taken off is settled where that stat is used.
        AddStatModifier(StatType::StatEffectDefense, Stat(Xml().effectDefenseBuffPercentData), Mode::AddedPercentage);
    }
};

REGISTER_ABILITY(HotheadLeader);

class HotheadPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    // One duration for both the rage and the taunt, so they cannot be tuned apart.
    int tauntAndEnrageTurnDuration = 0;
    // One chance for both as well: OnExecute() rolls once, and a failed roll gives neither.
    LeveledStat tauntAndEnrageAccuracyData;
    LeveledStat damageBuffData;
    // The price of the rage. It is stored as its own stat and goes into the same effect as the
    // damage buff.
    LeveledStat defenseDebuffData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Required("tauntAndEnrageTurnDuration", tauntAndEnrageTurnDuration);
        xml.Child("TauntAndEnrageAccuracy", tauntAndEnrageAccuracyData);
        xml.Child("DamageBuffPercent", damageBuffData);
        xml.Child("DefenseDebuffPercent", defenseDebuffData);
    }
};

class HotheadPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<HotheadPrimaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Percent(Xml().tauntAndEnrageAccuracyData), std::to_string(Xml().tauntAndEnrageTurnDuration),
                Percent(Xml().damageBuffData), Percent(Xml().defenseDebuffData)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {PercentGain(level, Xml().tauntAndEnrageAccuracyData), PercentGain(level, Xml().damageBuffData),
                PercentGain(level, Xml().defenseDebuffData)};
    }
};

// Effect damage may enrage him, and turn him on whoever dealt it.
class HotheadPrimaryPassiveAbility : public PassiveAbilityBase<HotheadPrimaryPassiveDataComponent>
{
    // A direct subscription, as this is about damage that he himself receives.
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::ReceiveDamage>(); }

    // Damage that is not of the Effect type leaves at the first test, before any roll is made.
    // After a won roll the rage is certain, but the taunt still depends on who the attacker is.
    void OnExecute(const ActorEvent& event) override
    {
        // The payload must carry a result, as the pointer is followed without a test.
        const DamageResult& hit = *event.As<DamagePayload>().damageResult;
        // The attacker is passed as the source and Hothead as the target, although the ability is
        // his own. The roll comes before the checks on the attacker, so it is also made for one
        // that is dead or is no enemy.
        if (hit.damageType != Damage::Type::Effect ||
            !CombatCalculatorManager::Instance().statusEffectChanceCalculator.Lands(
                hit.Attacker(), MyActor(), *Stat(Xml().tauntAndEnrageAccuracyData)))
            return;
        ApplyEnrage();
        // Not a barrel, nor a fallen villain whose poison still works.
        if (ActorUtils::IsActorAlive(hit.Attacker()) && ActorUtils::IsActorAnEnemyOf(MyActor(), hit.Attacker()))
            ApplyTaunt(hit.Attacker());
    }

    // GiveStatusEffect() is used because OnExecute() has already rolled. A second chance here
    // would make the rage rarer than the description says.
    void ApplyEnrage()
    {
        // Both halves of the rage use this one mode, so the buff and the debuff are percentages
        // alike.
        constexpr auto share = StatModifierPackage::Mode::AddedPercentage;
        Queue().GiveStatusEffect(MyActor(),
                                 std::make_shared<EnrageStatusEffect>(Stat(Xml().damageBuffData), share,
                                                                      Stat(Xml().defenseDebuffData), share),
                                 Xml().tauntAndEnrageTurnDuration);
    }

    // Puts the taunt on Hothead, with the attacker as its source. The action is built by hand
    // because the call used for the rage has no argument for a source.
    void ApplyTaunt(const Handle<Actor>& attacker)
    {
        // Must be a reference: with a copy, the line below would change the copy and leave the
        // queued action as it was.
        auto& taunt = Queue().Add<ApplyStatusEffectGuaranteedAction>(MyActor(), std::make_shared<TauntStatusEffect>(),
                                                                     Xml().tauntAndEnrageTurnDuration, ID());
        // Set after the action is queued, so it has to happen before the queue runs it. This makes
        // the attacker, not Hothead, the one the taunt comes from.
        taunt.originator = attacker;
    }
};

REGISTER_ABILITY(HotheadPrimaryPassive);

class HotheadPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // The chance that the pandemic effect lands. The damage does not depend on it.
    LeveledStat pandemicHealingDamageAccuracy;
    // How much of the healing is turned, as a share. It is in the description but not among the
    // upgrades.
    LeveledStat pandemicHealingConversionPercent;
    LeveledStat damageData;
    int pandemicTurnDuration = 0;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Child("PandemicHealingDamageAccuracy", pandemicHealingDamageAccuracy);
        xml.Child("PandemicHealingConversionPercent", pandemicHealingConversionPercent);
        xml.Child("Damage", damageData);
        xml.Required("pandemicTurnDuration", pandemicTurnDuration);
    }
};

class HotheadPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<HotheadPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {std::to_string(GetPotentialTargetCount()), Whole(Xml().damageData),
                Percent(Xml().pandemicHealingDamageAccuracy), Percent(Xml().pandemicHealingConversionPercent),
                std::to_string(Xml().pandemicTurnDuration)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {WholeGain(level, Xml().damageData), PercentGain(level, Xml().pandemicHealingDamageAccuracy)};
    }
};

// Hurts the targets, and may turn their healing against them.
class HotheadPrimaryTriggeredAbility : public TriggeredAbilityBehaviourBase<HotheadPrimaryTriggeredDataComponent>
{
    // The effect and the visual are queued target by target, and the damage comes last, once for
    // the whole group. The damage is therefore queued behind every pandemic attempt.
    void ExecuteAbility() override
    {
        for (const Handle<Actor>& target : SelectedTargets())
        {
            // The effect takes the conversion as a plain number from Value(), while the accuracy
            // is passed as a stat.
            Queue().TryStatusEffect(
                target, std::make_shared<PandemicStatusEffect>(Value(Xml().pandemicHealingConversionPercent)),
                Xml().pandemicTurnDuration, Stat(Xml().pandemicHealingDamageAccuracy));
            // Plays on each target whether or not the effect lands.
            Queue().PlayVfxOn(target, VFXTagAbility::CastTarget, VFXAbilitySlot::PrimaryTriggered);
        }
        Queue().DealDamage(SelectedTargets(), Damage::Type::Effect, Stat(Xml().damageData));
    }
};

REGISTER_ABILITY(HotheadPrimaryTriggered);

class HotheadSecondaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    // Turns that the lowered defence lasts, the same at every level.
    int debuffTurnDuration = 0;
    LeveledStat defenseDebuffAccuracyData;
    // How much defence is lost, as a share, once the accuracy roll has let the effect land.
    LeveledStat defenseDebuffPercentData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Required("debuffTurnDuration", debuffTurnDuration);
        xml.Child("DefenseDownAccuracy", defenseDebuffAccuracyData);
        xml.Child("DefenseDebuffPercent", defenseDebuffPercentData);
    }
};

class HotheadSecondaryPassiveDataComponent : public PassiveAbilityDataComponent<HotheadSecondaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Percent(Xml().defenseDebuffAccuracyData), Percent(Xml().defenseDebuffPercentData),
                std::to_string(Xml().debuffTurnDuration)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {PercentGain(level, Xml().defenseDebuffAccuracyData),
                PercentGain(level, Xml().defenseDebuffPercentData)};
    }
};

// Enemies that touch him may lose defence.
class HotheadSecondaryPassiveAbility : public OnContactPassiveAbilityBase<HotheadSecondaryPassiveDataComponent>
{
    // Allies and objects can touch him too, so the enemy test keeps the debuff off them. Each new
    // contact queues another try, so an enemy that bounces into him three times faces three tries.
    void OnContact(const Handle<Actor>& other) override
    {
        if (ActorUtils::IsActorAnEnemyOf(MyActor(), other))
            Queue().TryStatusEffect(
                other,
                std::make_shared<DefenseDownStatusEffect>(Stat(Xml().defenseDebuffPercentData),
                                                          StatModifierPackage::Mode::AddedPercentage),
                Xml().debuffTurnDuration, Stat(Xml().defenseDebuffAccuracyData));
    }
};

REGISTER_ABILITY(HotheadSecondaryPassive);

class HotheadSecondaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // The XML name for this is reduceEffectTurnDuration, which differs from the field. It counts
    // the turns of the weaker effect power and has nothing to do with the damage dealt.
    int reduceEffectDamageDuration = 0;
    LeveledStat damageData;
    LeveledStat effectPowerDownAccuracyData;
    LeveledStat effectPowerDownPercentageData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("reduceEffectTurnDuration", reduceEffectDamageDuration);
        xml.Child("Damage", damageData);
        xml.Child("EffectPowerDownAccuracy", effectPowerDownAccuracyData);
        xml.Child("EffectPowerDownPercentage", effectPowerDownPercentageData);
    }
};

class HotheadSecondaryTriggeredDataComponent
    : public TriggeredAbilityDataComponent<HotheadSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Whole(Xml().damageData), std::to_string(GetPotentialTargetCount()),
                Percent(Xml().effectPowerDownAccuracyData), Percent(Xml().effectPowerDownPercentageData),
                std::to_string(Xml().reduceEffectDamageDuration)};
    }
    Texts UpgradeValues(int level) const override
    {
        // The duration and the number of targets are missing here because neither is a levelled
        // stat of this set.
        return {WholeGain(level, Xml().damageData), PercentGain(level, Xml().effectPowerDownAccuracyData),
                PercentGain(level, Xml().effectPowerDownPercentageData)};
    }
};

// Strikes the targets without waiting for a cue, and may lower their effect power.
class HotheadSecondaryTriggeredAbility : public TriggeredAbilityBehaviourBase<HotheadSecondaryTriggeredDataComponent>
{
    // Overrides the start hook and not ExecuteAbility(), which is what makes the strike immediate.
    // Each target gets its damage, debuff and visual queued together, so with two targets the
    // first one's three steps all stand ahead of the second's.
    void OnAbilityStart() override
    {
        for (const Handle<Actor>& target : SelectedTargets())
        {
            // Physical, unlike his primary ability, which deals Effect damage. The braces make a
            // list of one, as the method takes a list of targets.
            Queue().DealDamage({target}, Damage::Type::Physical, Stat(Xml().damageData));
            // Queued whatever comes of the damage before it. The percentage sets how much effect
            // power is lost, and the accuracy how often that happens.
            Queue().TryStatusEffect(
                target,
                std::make_shared<EffectPowerDownStatusEffect>(Stat(Xml().effectPowerDownPercentageData),
                                                              StatModifierPackage::Mode::AddedPercentage),
                Xml().reduceEffectDamageDuration, Stat(Xml().effectPowerDownAccuracyData));
            Queue().PlayVfxOn(target, VFXTagAbility::CastTarget, VFXAbilitySlot::SecondaryTriggered);
        }
    }
};

REGISTER_ABILITY(HotheadSecondaryTriggered);

} // namespace glimmets
