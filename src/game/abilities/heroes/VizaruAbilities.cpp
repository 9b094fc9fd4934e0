// Vizaru punishes whoever runs into him, stomps when he is roused, and lobs boulders.
#include "game/abilities/bases/LeaderAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/projectiles/ProjectileDataComponent.h"
#include "game/abilities/reactions/AfterDamageReactions.h"
#include "game/abilities/shared/AnimationProgress.h"
#include "game/abilities/shared/CounterHitPassive.h"
#include "game/abilities/shared/EventPassives.h"
#include "game/abilities/shared/MortarBarrage.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/status/StatModifierStatusEffects.h"

namespace glimmets
{

// Leader: a greater element bonus for fire teammates.
class VizaruLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    LeveledStat elementBoostBuffData;

private:
    void Map(const XmlFields& xml) override
    {
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("ElementBoostBuff", elementBoostBuffData);
    }
};

class VizaruLeaderDataComponent : public LeaderAbilityDataComponent<VizaruLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().elementBoostBuffData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().elementBoostBuffData)}; }
};

class VizaruLeaderAbility : public StatModifierLeaderAbilityBehaviourBase<VizaruLeaderDataComponent>
{
    ElementConstraints ApplicableElements() const override { return ElementConstraints::Fire; }
    void BuildModifiers() override
    {
        AddStatModifier(StatType::StatElementBonusIntensity, Stat(Xml().elementBoostBuffData), Mode::Flat);
    }
};

REGISTER_ABILITY(VizaruLeader);

// Primary passive: hits back.
class VizaruPrimaryPassiveAttributeSet : public CounterHitPassiveAttributeSet
{
};

class VizaruPrimaryPassiveDataComponent : public CounterHitPassiveDataComponent<VizaruPrimaryPassiveAttributeSet>
{
};

class VizaruPrimaryPassiveAbility : public CounterHitPassiveAbilityBase<VizaruPrimaryPassiveDataComponent>
{
};

REGISTER_ABILITY(VizaruPrimaryPassive);

// Primary triggered: a tantrum of stomps, during which he steals life.
class VizaruPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    int numberOfStomps = 0;
    LeveledStat damagePerStompData;
    LeveledStat lifestealData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("numberOfStomps", numberOfStomps);
        xml.Child("DamagePerStomp", damagePerStompData);
        xml.Child("LifestealPercent", lifestealData);
    }
};

class VizaruPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<VizaruPrimaryTriggeredAttributeSet>,
                                            public ITantrumData
{
public:
    int RemainingStomps() const override { return remainingStomps; }
    void OnTantrumInitiated() { remainingStomps = Xml().numberOfStomps; }
    void OnStomp() { --remainingStomps; }

private:
    Texts DescriptionValues() const override
    {
        return {Whole(Xml().damagePerStompData), Percent(Xml().lifestealData), std::to_string(Xml().cooldown)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {WholeGain(level, Xml().damagePerStompData), PercentGain(level, Xml().lifestealData)};
    }

    int remainingStomps = 0;
};

class VizaruPrimaryTriggeredAbility : public TriggeredAbilityBehaviourBase<VizaruPrimaryTriggeredDataComponent>
{
    void BuildReactions() override { AddReaction<LifestealReaction>(Stat(Xml().lifestealData)); }

    void OnExecute(const ActorEvent& event) override
    {
        TriggeredAbilityBehaviour::OnExecute(event);
        if (event.Is<ActorEvents::TriggeredAbilityInitiated>())
            DataSet().OnTantrumInitiated();
    }

    void OnCue(TriggerType_Action cue) override
    {
        if (cue != TriggerType_Action::Damage)
            return;
        DoStompDamage(ActorUtils::GetEnemiesWithinRangeUsingPhysics(MyActor(), Targeting().maxRange),
                      Damage::Type::Physical);
        DoStompDamage(ActorUtils::GetDestructiblesWithinRangeUsingPhysics(Position(), Targeting().maxRange),
                      Damage::Type::True);
        DataSet().OnStomp();
    }

    void DoStompDamage(const ActorList& targets, Damage::Type type)
    {
        if (!targets.empty())
            Queue().DealDamage(targets, type, Stat(Xml().damagePerStompData));
    }
};

REGISTER_ABILITY(VizaruPrimaryTriggered);

// Secondary passive: may stun.
class VizaruSecondaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    int stunDuration = 0;
    LeveledStat stunAccuracyData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Required("stunDuration", stunDuration);
        xml.Child("StunAccuracyPercent", stunAccuracyData);
    }
};

class VizaruSecondaryPassiveDataComponent : public PassiveAbilityDataComponent<VizaruSecondaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {std::to_string(Xml().stunDuration), Percent(Xml().stunAccuracyData)};
    }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().stunAccuracyData)}; }
};

class VizaruSecondaryPassiveAbility : public CounterPassiveAbilityBase<VizaruSecondaryPassiveDataComponent>
{
    void Counter(const Handle<Actor>& enemy) override
    {
        Queue().TryStatusEffect(enemy, std::make_shared<StunStatusEffect>(), Xml().stunDuration,
                                Stat(Xml().stunAccuracyData));
    }
};

REGISTER_ABILITY(VizaruSecondaryPassive);

// Secondary triggered: a boulder for each target, whose damage depends on how far it flew. The effort lowers his
// attack.
class VizaruSecondaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    static constexpr const char* ProjectileTag = "vizaruMortarProjectile";
    static constexpr const char* DamageDataName = "Damage";
    static constexpr const char* AttackDebuffDataName = "AttackDebuffPercent";
    static constexpr const char* DebuffDurationName = "debuffTurnDuration";

    int debuffDuration = 0;
    LeveledStat damageData;
    LeveledStat attackDebuffData;

private:
    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(ProjectileTag); }
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required(DebuffDurationName, debuffDuration);
        xml.Child(DamageDataName, damageData);
        xml.Child(AttackDebuffDataName, attackDebuffData);
    }
};

class VizaruSecondaryTriggeredDataComponent : public MortarBarrageDataComponent<VizaruSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Whole(Xml().damageData), std::to_string(Xml().debuffDuration), Percent(Xml().attackDebuffData),
                std::to_string(Xml().cooldown)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {WholeGain(level, Xml().damageData), PercentGain(level, Xml().attackDebuffData)};
    }
};

class VizaruSecondaryTriggeredAbility : public MortarBarrageAbilityBase<VizaruSecondaryTriggeredDataComponent>
{
    std::string ShellTag() const override { return Xml().ProjectileTag; }
    void OnAbilityStart() override { debuffApplied = false; }

    void OnCue(TriggerType_Action cue) override
    {
        if (cue != TriggerType_Action::FireProjectile || std::exchange(debuffApplied, true))
            return;
        const auto fatigue = std::make_shared<AttackDownStatusEffect>(Stat(Xml().attackDebuffData),
                                                                      StatModifierPackage::Mode::AddedPercentage);
        Queue().GiveStatusEffect(MyActor(), fatigue, Xml().debuffDuration);
    }

    void OnProxy(const ProxyPayload& report) override
    {
        if (const auto* shell = ProjectileProxyPayload::From(report))
            Queue()
                .DealDamage({shell->targetActor}, Damage::Type::Effect, Stat(Xml().damageData))
                .AddModifier(std::make_shared<RangedModifier>(RangeEffectivenessMode::ActiveAbility,
                                                              shell->GetDistanceTravelled()));
    }

    bool debuffApplied = false;
};

REGISTER_ABILITY(VizaruSecondaryTriggered);

} // namespace glimmets
