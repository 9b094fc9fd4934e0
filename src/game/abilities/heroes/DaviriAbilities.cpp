// Daviri trades health for damage: he pays with it, hits harder without it, and steals it back.
#include "game/abilities/bases/LeaderAbility.h"
#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/reactions/AfterDamageReactions.h"
#include "game/abilities/shared/HealthCost.h"
#include "game/abilities/shared/MortarBarrage.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/status/HealthStatusEffects.h"

namespace glimmets
{

// Leader: critical chance for the team.
class DaviriLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    LeveledStat critChanceData;

private:
    void Map(const XmlFields& xml) override
    {
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("CritChancePercent", critChanceData);
    }
};

class DaviriLeaderDataComponent : public LeaderAbilityDataComponent<DaviriLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().critChanceData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().critChanceData)}; }
};

class DaviriLeaderAbility : public StatModifierLeaderAbilityBehaviourBase<DaviriLeaderDataComponent>
{
    void BuildModifiers() override
    {
        // The value is added as a percentage and not as a flat amount, in line with the percentage
        // shown in the texts.
        AddStatModifier(StatType::StatCritChance, Stat(Xml().critChanceData), Mode::AddedPercentage);
    }
};

REGISTER_ABILITY(DaviriLeader);

// Primary passive: a damage bonus that grows from nothing at the top threshold of his health to all at the bottom one.
class DaviriPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    // Both thresholds are fractions of full health, and the top one is meant to be the larger.
    // They must differ, since the bonus is spread over the distance between them.
    float topHPThreshold = 0;
    float bottomHPThreshold = 0;
    LeveledStat damageMultiplierData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("DamageMultiplier", damageMultiplierData);
        xml.Required("topHPThreshold", topHPThreshold);
        xml.Required("bottomHPThreshold", bottomHPThreshold);
    }
};

class DaviriPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<DaviriPrimaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override
    {
        // The thresholds are kept as fractions and shown times 100, so 0.5 reads as 50. They are
        // the same at every level and so do not appear among the upgrade values.
        return {Percent(Xml().damageMultiplierData), Format("{0}", Xml().topHPThreshold * 100),
                Format("{0}", Xml().bottomHPThreshold * 100)};
    }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().damageMultiplierData)}; }
};

class DaviriPrimaryPassiveAbility : public PassiveAbilityBase<DaviriPrimaryPassiveDataComponent>
{
    void SubscribeToExecuteEvents() override
    {
        PassiveAbility::SubscribeToExecuteEvents();
        // Lets the ability add its modifier while the damage is being applied, so the bonus
        // reflects his health at that point and not when the attack was queued.
        SubscribeToDirectEvent<ActorEvents::CollectDamageModifiersOnApply>();
    }

    void OnExecute(const ActorEvent& event) override
    {
        PassiveAbility::OnExecute(event);
        // Gives null for an event with another payload, such as those the base subscribes to. The
        // check below must test the pointer before it looks at the target.
        auto* hit = event.TryAs<DamageModifierCollectionPayload>();
        // Damage to anyone who is not an enemy gets no bonus, which also keeps it from raising the
        // health he pays for his own abilities.
        if (!hit || !ActorUtils::IsActorAnEnemyOf(MyActor(), hit->target))
            return;
        const float health = MyActor()->Data().Get<HealthDataComponent>().PercentRemaining();
        // The thresholds go in from top to bottom, so the share rises as health falls. With a top
        // of 0.75, a bottom of 0.25 and health at 0.5, the share is 0.5, and a multiplier of 0.4
        // gives 1 + 0.4 * 0.5 = 1.2. At the top threshold or above, the share is not over zero and
        // no modifier is added.
        if (const float share = Math::InverseLerp(Xml().topHPThreshold, Xml().bottomHPThreshold, health); share > 0)
            hit->AddModifier(std::make_shared<BasicMultiplierModifier>(1 + Value(Xml().damageMultiplierData) * share));
    }
};

REGISTER_ABILITY(DaviriPrimaryPassive);

// Primary triggered: a shell of napalm for each target.
class DaviriPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // Read both for the dependency and by ShellTag, so the shell that is declared and the shell
    // that is fired are the same actor.
    static constexpr const char* NapalmActorTag = "napalmProjectile";

    int scorchedTurnDuration = 0;
    LeveledStat initialDamageData;
    LeveledStat scorchedAccuracyData;
    LeveledStat scorchedDamageData;

private:
    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(NapalmActorTag); }
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        // The XML key is shorter than the name of the field. Renaming the field leaves the data
        // files alone, but changing the key does not.
        xml.Required("turnDuration", scorchedTurnDuration);
        xml.Child("InitialDamage", initialDamageData);
        xml.Child("ScorchedAccuracy", scorchedAccuracyData);
        xml.Child("ScorchedDamage", scorchedDamageData);
    }
};

class DaviriPrimaryTriggeredDataComponent : public MortarBarrageDataComponent<DaviriPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        // The order is first damage, duration, scorch chance, scorch damage, and a text that uses
        // these values relies on it.
        return {Whole(Xml().initialDamageData), std::to_string(Xml().scorchedTurnDuration),
                Percent(Xml().scorchedAccuracyData), Whole(Xml().scorchedDamageData)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {WholeGain(level, Xml().initialDamageData), WholeGain(level, Xml().scorchedDamageData)};
    }
};

class DaviriPrimaryTriggeredAbility : public MortarBarrageAbilityBase<DaviriPrimaryTriggeredDataComponent>
{
    std::string ShellTag() const override { return Xml().NapalmActorTag; }

    void OnProxy(const ProxyPayload& report) override
    {
        // A report may come without a target, and then there is nobody to scorch or hurt.
        if (!report.targetActor)
            return;
        // The scorch is queued ahead of the damage and has its own chance. A failed attempt takes
        // nothing from the first damage, which is queued without any condition.
        Queue().TryStatusEffect(report.targetActor,
                                std::make_shared<ScorchedStatusEffect>(Stat(Xml().scorchedDamageData)),
                                Xml().scorchedTurnDuration, Stat(Xml().scorchedAccuracyData));
        Queue().DealDamage({report.targetActor}, Damage::Type::Effect, Stat(Xml().initialDamageData));
    }
};

REGISTER_ABILITY(DaviriPrimaryTriggered);

// Secondary passive: a share of his damage heals him.
class DaviriSecondaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat damageConversionData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("DamageConversion", damageConversionData);
    }
};

class DaviriSecondaryPassiveDataComponent : public PassiveAbilityDataComponent<DaviriSecondaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().damageConversionData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().damageConversionData)}; }
};

class DaviriSecondaryPassiveAbility : public PassiveAbilityBase<DaviriSecondaryPassiveDataComponent>
{
    // The share is handed over when the reactions are built, and LifestealReaction does the
    // healing from then on.
    void BuildReactions() override { AddReaction<LifestealReaction>(Stat(Xml().damageConversionData)); }
};

REGISTER_ABILITY(DaviriSecondaryPassive);

// Secondary triggered: hits every enemy round him, at the cost of his own health.
class DaviriSecondaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // Both amounts are levelled separately, so an upgrade can raise the price along with the
    // damage, and the upgrade texts show both.
    LeveledStat damageToEnemiesData;
    LeveledStat damageToSelfData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Child("DamageToEnemies", damageToEnemiesData);
        xml.Child("DamageToSelf", damageToSelfData);
    }
};

class DaviriSecondaryTriggeredDataComponent : public TriggeredAbilityDataComponent<DaviriSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Whole(Xml().damageToEnemiesData), Whole(Xml().damageToSelfData)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {WholeGain(level, Xml().damageToEnemiesData), WholeGain(level, Xml().damageToSelfData)};
    }
};

class DaviriSecondaryTriggeredAbility : public TriggeredAbilityBehaviourBase<DaviriSecondaryTriggeredDataComponent>
{
    void OnCue(TriggerType_Action cue) override
    {
        // The work hangs on the damage cue and not on the start of the ability, so that blow and
        // price fall together. Other cues pass without effect.
        if (cue != TriggerType_Action::Damage)
            return;
        // The search runs when the cue arrives, so it strikes the enemies in range at that moment.
        // The whole list goes into a single damage action.
        Queue().DealDamage(ActorUtils::GetEnemiesWithinRangeUsingPhysics(MyActor(), Targeting().maxRange),
                           Damage::Type::Physical, ValuePackage::Of(Value(Xml().damageToEnemiesData)));
        // The price is paid once per damage cue, however many enemies were struck. It is due even
        // when the list was empty, since nothing above returns early in that case.
        PayHealth(*this, Value(Xml().damageToSelfData), Damage::Type::Physical);
    }
};

REGISTER_ABILITY(DaviriSecondaryTriggered);

} // namespace glimmets
