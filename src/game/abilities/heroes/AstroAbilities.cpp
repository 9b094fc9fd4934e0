// Astro punishes shields, and weakens what he shoots.
#include "game/abilities/bases/LeaderAbility.h"
#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/projectiles/FireProjectileActions.h"
#include "game/abilities/reactions/DamageBonusReactions.h"
#include "game/abilities/shared/RelayVolley.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/status/StatModifierStatusEffects.h"
#include "game/aiming/targets/TargetValidators.h"

namespace glimmets
{

class AstroLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    LeveledStat accuracyBoostData;

private:
    void Map(const XmlFields& xml) override
    {
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("AccuracyBoostPercent", accuracyBoostData);
    }
};

class AstroLeaderDataComponent : public LeaderAbilityDataComponent<AstroLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().accuracyBoostData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().accuracyBoostData)}; }
};

// The team's effects land more often.
class AstroLeaderAbility : public StatModifierLeaderAbilityBehaviourBase<AstroLeaderDataComponent>
{
    void BuildModifiers() override
    {
        AddStatModifier(StatType::StatEffectAccuracy, Stat(Xml().accuracyBoostData), Mode::AddedPercentage);
    }
};

REGISTER_ABILITY(AstroLeader);

class AstroPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat shieldBreakDamageData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("ShieldBreakDamageFlat", shieldBreakDamageData);
    }
};

class AstroPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<AstroPrimaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Whole(Xml().shieldBreakDamageData)}; }
    Texts UpgradeValues(int level) const override { return {WholeGain(level, Xml().shieldBreakDamageData)}; }
};

// His hits on shielded enemies deal more.
class AstroPrimaryPassiveAbility : public PassiveAbilityBase<AstroPrimaryPassiveDataComponent>
{
    void BuildReactions() override
    {
        AddReaction<ShieldBreakReaction>(Stat(Xml().shieldBreakDamageData), DamageModType::Additive);
    }
};

REGISTER_ABILITY(AstroPrimaryPassive);

class AstroPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    static constexpr const char* ProjectileTag = "astroProjectile";

    int numOfProjectiles = 0;
    LeveledStat damageData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("numOfProjectiles", numOfProjectiles);
        xml.Child("Damage", damageData);
    }

    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(ProjectileTag); }
};

class AstroPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<AstroPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {std::to_string(Xml().numOfProjectiles), Whole(Xml().damageData)};
    }
    Texts UpgradeValues(int level) const override { return {WholeGain(level, Xml().damageData)}; }
};

// A ring of shots, starting along the world's forward axis whichever way he faces.
class AstroPrimaryTriggeredAbility : public TriggeredAbilityBehaviourBase<AstroPrimaryTriggeredDataComponent>
{
    static constexpr float projectileSpeed = 15;
    static constexpr float delayBetweenProjectiles = 0.03f;

    void OnLoad() override
    {
        TriggeredAbilityBehaviour::OnLoad();
        ActorManager::Instance().PrecacheActors(Xml().numOfProjectiles, Xml().ProjectileTag, ActorCategory::Projectile);
    }

    void ExecuteAbility() override
    {
        const auto count = static_cast<float>(Xml().numOfProjectiles);
        for (int i = 0; i < Xml().numOfProjectiles; ++i)
            FireProjectile(360 / count * static_cast<float>(i), static_cast<float>(i) * delayBetweenProjectiles);
    }

    void FireProjectile(float angle, float delay)
    {
        auto& shot = Queue().Add<FireBulletProjectileAction>();
        shot.owningBehaviour = ID();
        shot.spawnLocation = Position();
        shot.direction = Quaternion::Euler(0, angle, 0) * Vector3::forward;
        shot.targetValidator = &TargetValidators::Enemy();
        shot.speed = projectileSpeed;
        shot.projectileTag = Xml().ProjectileTag;
        shot.tintProjectileUsingOwnerElement = true;
        Actions().DelayBeforeActionExecute(shot, delay);
    }

    void OnProxy(const ProxyPayload& report) override
    {
        const ProjectileProxyPayload* shot = ProjectileProxyPayload::From(report);
        if (!shot)
            return;
        if (ActorUtils::IsActorAnEnemyOf(MyActor(), shot->targetActor))
            Queue()
                .DealDamage({shot->targetActor}, Damage::Type::Effect, Stat(Xml().damageData))
                .AddModifier(std::make_shared<RangedModifier>(RangeEffectivenessMode::ActiveAbility,
                                                              shot->GetDistanceTravelled()));
        else if (ActorUtils::IsObstacleDestructible(shot->targetActor))
            Queue().DealDamage({shot->targetActor}, Damage::Type::True, Stat(Xml().damageData));
    }
};

REGISTER_ABILITY(AstroPrimaryTriggered);

class AstroSecondaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    int debuffTurnDuration = 0;
    LeveledStat attackPowerDebuffAccuracyData;
    LeveledStat attackPowerDebuffPercentData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Required("debuffTurnDuration", debuffTurnDuration);
        xml.Child("AttackPowerDownAccuracy", attackPowerDebuffAccuracyData);
        xml.Child("AttackPowerDebuffPercent", attackPowerDebuffPercentData);
    }
};

class AstroSecondaryPassiveDataComponent : public PassiveAbilityDataComponent<AstroSecondaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Percent(Xml().attackPowerDebuffAccuracyData), Percent(Xml().attackPowerDebuffPercentData),
                std::to_string(Xml().debuffTurnDuration)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {PercentGain(level, Xml().attackPowerDebuffAccuracyData),
                PercentGain(level, Xml().attackPowerDebuffPercentData)};
    }
};

// His ordinary shots may lower an enemy's attack.
class AstroSecondaryPassiveAbility : public PassiveAbilityBase<AstroSecondaryPassiveDataComponent>
{
    void OnProxy(const ProxyPayload& report) override
    {
        if (report.targetActor && ActorUtils::IsActorAnEnemyOf(MyActor(), report.targetActor))
            Queue().TryStatusEffect(
                report.targetActor,
                std::make_shared<AttackDownStatusEffect>(Stat(Xml().attackPowerDebuffPercentData),
                                                         StatModifierPackage::Mode::AddedPercentage),
                Xml().debuffTurnDuration, Stat(Xml().attackPowerDebuffAccuracyData));
    }
};

REGISTER_ABILITY(AstroSecondaryPassive);

class AstroSecondaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    static constexpr const char* TargetBeamActorTag = "targetBeam";

    int damageAmplificationDuration = 0;
    LeveledStat damageData;
    LeveledStat damageAmplificationAccuracyData;
    LeveledStat damageAmplificationMultiplierData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("damageAmplificationDuration", damageAmplificationDuration);
        xml.Child("Damage", damageData);
        xml.Child("DamageAmplificationAccuracy", damageAmplificationAccuracyData);
        xml.Child("DamageAmplificationMultiplier", damageAmplificationMultiplierData);
    }

    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(TargetBeamActorTag); }
};

class AstroSecondaryTriggeredDataComponent : public TriggeredAbilityDataComponent<AstroSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {std::to_string(Xml().damageAmplificationDuration), Whole(Xml().damageData),
                Percent(Xml().damageAmplificationAccuracyData),
                AbilityValueToDisplayString(DataValue(Xml().damageAmplificationMultiplierData) - 1, true)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {WholeGain(level, Xml().damageData), PercentGain(level, Xml().damageAmplificationAccuracyData),
                PercentGain(level, Xml().damageAmplificationMultiplierData)};
    }
};

// A beam strikes each target, which may then take more damage from everyone.
class AstroSecondaryTriggeredAbility : public TriggeredAbilityBehaviourBase<AstroSecondaryTriggeredDataComponent>
{
    void OnLoad() override
    {
        TriggeredAbilityBehaviour::OnLoad();
        ActorManager::Instance().PrecacheActors(Targeting().maxTargets, Xml().TargetBeamActorTag,
                                                ActorCategory::AnimationRelay);
    }

    void ExecuteAbility() override { QueueRelayVolley(*this, Xml().TargetBeamActorTag, SelectedTargets()); }

    void OnProxy(const ProxyPayload& report) override
    {
        Queue().DealDamage({report.targetActor}, Damage::Type::Physical, Stat(Xml().damageData));
        Queue().TryStatusEffect(
            report.targetActor,
            std::make_shared<DamageAmplificationStatusEffect>(Stat(Xml().damageAmplificationMultiplierData)),
            Xml().damageAmplificationDuration, Stat(Xml().damageAmplificationAccuracyData));
    }
};

REGISTER_ABILITY(AstroSecondaryTriggered);

} // namespace glimmets
