// Wiz cleanses friends and curses foes.
#include "game/abilities/actions/OnHitEffectActions.h"
#include "game/abilities/bases/LeaderAbility.h"
#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/reactions/AfterDamageReactions.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/status/HealthStatusEffects.h"
#include "game/aiming/targets/TargetValidators.h"

namespace glimmets
{

class WizLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    LeveledStat effectPowerBuffPercentData;

private:
    void Map(const XmlFields& xml) override
    {
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("EffectPowerBuffPercent", effectPowerBuffPercentData);
    }
};

class WizLeaderDataComponent : public LeaderAbilityDataComponent<WizLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().effectPowerBuffPercentData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().effectPowerBuffPercentData)}; }
};

// The team's strafers gain effect power.
class WizLeaderAbility : public StatModifierLeaderAbilityBehaviourBase<WizLeaderDataComponent>
{
    TypeConstraints ApplicableTypes() const override { return TypeConstraints::Strafer; }
    void BuildModifiers() override
    {
        AddStatModifier(StatType::StatEffectPower, Stat(Xml().effectPowerBuffPercentData), Mode::AddedPercentage);
    }
};

REGISTER_ABILITY(WizLeader);

class WizPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat elementIntensityBonusData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("ElementIntensityBonus", elementIntensityBonusData);
    }
};

class WizPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<WizPrimaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().elementIntensityBonusData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().elementIntensityBonusData)}; }
};

// His element counts for more.
class WizPrimaryPassiveAbility : public StatModifierPassiveAbilityBase<WizPrimaryPassiveDataComponent>
{
    void BuildModifiers() override
    {
        AddStatModifier(StatType::StatElementBonusIntensity, Stat(Xml().elementIntensityBonusData), Mode::Flat);
    }
};

REGISTER_ABILITY(WizPrimaryPassive);

class WizPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    static constexpr const char* BlastActorTag = "wizBlast";

    LeveledStat damageData;
    LeveledStat purifyAccuracyData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Child("Damage", damageData);
        xml.Child("PurifyAccuracy", purifyAccuracyData);
    }

    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(BlastActorTag); }
};

class WizPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<WizPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override { return {Whole(Xml().damageData), Percent(Xml().purifyAccuracyData)}; }
    Texts UpgradeValues(int level) const override
    {
        return {WholeGain(level, Xml().damageData), PercentGain(level, Xml().purifyAccuracyData)};
    }
};

// A blast that may purify his side, and hurts the other.
class WizPrimaryTriggeredAbility : public TriggeredAbilityBehaviourBase<WizPrimaryTriggeredDataComponent>
{
    std::vector<Precache> ActorsToPrecache() const override { return {{1, Xml().BlastActorTag, ActorCategory::Blast}}; }

    void ExecuteAbility() override { Queue().SpawnBlast(Xml().BlastActorTag, TargetValidators::Glimmet()); }

    void OnProxy(const ProxyPayload& report) override
    {
        if (ActorUtils::IsActorAnAllyOf(MyActor(), report.targetActor))
            Queue().Add<PurifyAction>(report.targetActor, Stat(Xml().purifyAccuracyData));
        else
            Queue().DealDamage({report.targetActor}, Damage::Type::Effect, Stat(Xml().damageData));
    }
};

REGISTER_ABILITY(WizPrimaryTriggered);

class WizSecondaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat damageReflectionChanceData;
    LeveledStat damageReflectionPercentData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("DamageReflectionChance", damageReflectionChanceData);
        xml.Child("DamageReflectionPercent", damageReflectionPercentData);
    }
};

class WizSecondaryPassiveDataComponent : public PassiveAbilityDataComponent<WizSecondaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().damageReflectionPercentData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().damageReflectionPercentData)}; }
};

// He may send a share of a hit back.
class WizSecondaryPassiveAbility : public PassiveAbilityBase<WizSecondaryPassiveDataComponent>
{
    void BuildReactions() override
    {
        AddReaction<ReflectDamageReaction>(Stat(Xml().damageReflectionChanceData),
                                           Stat(Xml().damageReflectionPercentData));
    }
};

REGISTER_ABILITY(WizSecondaryPassive);

class WizSecondaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    int curseTurnDuration = 0;
    LeveledStat damageData;
    LeveledStat curseAccuracyData;
    LeveledStat curseHealingReductionData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("curseTurnDuration", curseTurnDuration);
        xml.Child("Damage", damageData);
        xml.Child("CurseAccuracy", curseAccuracyData);
        xml.Child("CurseHealingReduction", curseHealingReductionData);
    }
};

class WizSecondaryTriggeredDataComponent : public TriggeredAbilityDataComponent<WizSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override { return {Whole(Xml().damageData), Percent(Xml().curseAccuracyData)}; }
    Texts UpgradeValues(int level) const override
    {
        return {WholeGain(level, Xml().damageData), PercentGain(level, Xml().curseAccuracyData)};
    }
};

// Curses the enemies round him, and then hurts them and whatever else can break.
class WizSecondaryTriggeredAbility : public TriggeredAbilityBehaviourBase<WizSecondaryTriggeredDataComponent>
{
    void OnCue(TriggerType_Action cue) override
    {
        if (cue == TriggerType_Action::Damage)
            PerformAttack();
    }

    void PerformAttack()
    {
        ActorList targets = ActorUtils::GetEnemiesWithinRangeUsingPhysics(MyActor(), Targeting().maxRange);
        for (const Handle<Actor>& enemy : targets)
            Queue().TryStatusEffect(enemy, std::make_shared<CurseStatusEffect>(Stat(Xml().curseHealingReductionData)),
                                    Xml().curseTurnDuration, Stat(Xml().curseAccuracyData));
        std::ranges::copy(ActorUtils::GetDestructiblesWithinRangeUsingPhysics(Position(), Targeting().maxRange),
                          std::back_inserter(targets));
        if (!targets.empty())
            Queue().DealDamage(targets, Damage::Type::Effect, Stat(Xml().damageData));
    }
};

REGISTER_ABILITY(WizSecondaryTriggered);

} // namespace glimmets
