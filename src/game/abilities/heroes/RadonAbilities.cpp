// Radon poisons his enemies, has everyone hit the poisoned harder, and peps up his allies.
#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/reactions/DamageBonusReactions.h"
#include "game/abilities/shared/AllyBlast.h"
#include "game/abilities/shared/EventPassives.h"
#include "game/abilities/shared/WatchingLeaders.h"
#include "game/abilities/spawned/Aura.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/status/HealthStatusEffects.h"
#include "game/actors/status/StatModifierStatusEffects.h"
#include "game/actors/status/StatusEffectCollection.h"

namespace glimmets
{

namespace
{

// Meant for actors that have a status effect collection, since it is read straight away. It asks
// only for the type of effect, not for who caused it, so poison from a teammate counts as much as
// Radon's own.
bool IsPoisoned(const Actor& enemy)
{
    return enemy.StatusEffects()->HasStatusEffect<PoisonedStatusEffect>();
}

// Adds only the condition and leaves the bonus to the base. The inherited constructor lets
// AddReaction pass the amount and the way it is applied. The leader ability uses the same test, so
// both agree on who is poisoned.
class PoisonBonusReaction : public DamageBonusReaction
{
public:
    using DamageBonusReaction::DamageBonusReaction;

private:
    bool AppliesTo(const Actor& enemy) const override { return IsPoisoned(enemy); }
};

} // namespace

// Leader: the team hits poisoned enemies harder.
class RadonLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    LeveledStat damagePercentBoostData;

private:
    void Map(const XmlFields& xml) override
    {
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("DamagePercentBoost", damagePercentBoostData);
    }
};

class RadonLeaderDataComponent : public LeaderAbilityDataComponent<RadonLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().damagePercentBoostData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().damagePercentBoostData)}; }
};

// The base handles the boosting and asks two things here: whether this enemy qualifies, and by how
// much.
class RadonLeaderAbility : public DamageBoostLeaderAbilityBase<RadonLeaderDataComponent>
{
    bool IsBoostedAgainst(const Actor& enemy) const override { return IsPoisoned(enemy); }
    // Gives the boost as the data has it, without adding 1. Keep it that way, as the description
    // shows the same figure as a percentage.
    float DamageFactor() const override { return Value(Xml().damagePercentBoostData); }
};

REGISTER_ABILITY(RadonLeader);

// Primary passive: more damage on poisoned enemies.
class RadonPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat damageBonusData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("DamageBonus", damageBonusData);
    }
};

class RadonPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<RadonPrimaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Whole(Xml().damageBonusData)}; }
    Texts UpgradeValues(int level) const override { return {WholeGain(level, Xml().damageBonusData)}; }
};

class RadonPrimaryPassiveAbility : public PassiveAbilityBase<RadonPrimaryPassiveDataComponent>
{
    void BuildReactions() override
    {
        // Additive, so the bonus is a fixed amount on top of the hit, and the texts show it with
        // Whole. If this becomes a multiplier, the texts have to change to Percent as well.
        AddReaction<PoisonBonusReaction>(Stat(Xml().damageBonusData), DamageModType::Additive);
    }
};

REGISTER_ABILITY(RadonPrimaryPassive);

// Primary triggered: a burst round him, and a cloud that follows him for some turns and poisons enemies who enter it.
class RadonPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // Used for the dependency list, the precache and the creation of the cloud, which all have to
    // name the same actor.
    static constexpr const char* PoisonCloudTag = "poisonCloudAura";

    // Two separate clocks: this one is how long the cloud stays, the next how long the poison
    // lasts on an enemy. An enemy poisoned on the cloud's last turn may carry the poison on after
    // the cloud has gone.
    int radiationCloudDuration = 0;
    int poisonTurnDuration = 0;
    LeveledStat initialDamageData;
    LeveledStat poisonedDamageData;
    LeveledStat poisonedAccuracyData;

private:
    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(PoisonCloudTag); }
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("radiationCloudDuration", radiationCloudDuration);
        xml.Required("poisonTurnDuration", poisonTurnDuration);
        xml.Child("InitialDamage", initialDamageData);
        // The names in the data are PoisonAccuracy and PoisonDamage, while the fields say
        // poisoned. The strings have to follow the data.
        xml.Child("PoisonAccuracy", poisonedAccuracyData);
        xml.Child("PoisonDamage", poisonedDamageData);
    }
};

class RadonPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<RadonPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {std::to_string(Xml().radiationCloudDuration), std::to_string(Xml().poisonTurnDuration),
                Whole(Xml().initialDamageData), Percent(Xml().poisonedAccuracyData), Whole(Xml().poisonedDamageData)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {WholeGain(level, Xml().initialDamageData), PercentGain(level, Xml().poisonedAccuracyData),
                WholeGain(level, Xml().poisonedDamageData)};
    }
};

// Casting does the burst and creates the cloud, and events do the rest: reports poison enemies,
// and turn ends count the cloud down. The handle and the counter are set together by
// CreatePoisonCloud and cleared together by RemoveAura.
class RadonPrimaryTriggeredAbility : public TriggeredAbilityBehaviourBase<RadonPrimaryTriggeredDataComponent>
{
    using Self = RadonPrimaryTriggeredAbility;
    // The size of the cloud is fixed in code, while the burst reaches as far as the targeting data
    // says. Changing one does not change the other.
    static constexpr float auraRadius = 2.5f;

    std::vector<Precache> ActorsToPrecache() const override { return {{1, Xml().PoisonCloudTag, ActorCategory::Aura}}; }

    // Straight on the bus, because the cloud outlasts the ability's selection. They end with the actor.
    void OnInitialize() override
    {
        TriggeredAbilityBehaviour::OnInitialize();
        auto& bus = ActorEventManager::Instance();
        // These are direct events of his own actor, so the cloud's turns are counted by his turn
        // ends and not by those of others.
        bus.SubscribeToDirectEvent<ActorEvents::ActorTurnEnd>(MyActor(), {this, &Self::OnTurnEnd});
        bus.SubscribeToDirectEvent<ActorEvents::BehaviourProxy>(MyActor(), {this, &Self::OnBehaviorProxy});
        // Without this the cloud would not be removed at his death but only at shutdown.
        // RemoveAura can run again later, since the first call leaves nothing to discard.
        bus.SubscribeToDirectEvent<ActorEvents::ActorDeath>(MyActor(), {this, &Self::RemoveAura});
    }

    void OnShutdown() override
    {
        TriggeredAbilityBehaviour::OnShutdown();
        RemoveAura();
    }

    void ExecuteAbility() override
    {
        const ActorList enemies = ActorUtils::GetEnemiesWithinRangeUsingPhysics(MyActor(), Targeting().maxRange);
        if (!enemies.empty())
            Queue().DealDamage(enemies, Damage::Type::Effect, Stat(Xml().initialDamageData));
        // Outside the check above, so the cloud appears even when the burst finds nobody.
        CreatePoisonCloud();
    }

    void CreatePoisonCloud()
    {
        // Has to come first. A second cast while a cloud is out would otherwise overwrite the only
        // handle to the old one, and RemoveAura would also wipe the new counter if it ran after it
        // was set.
        RemoveAura();
        poisonCloudActor = ActorManager::Instance().GetNewActor(Xml().PoisonCloudTag, ActorCategory::Aura,
                                                                PoisonCloudConfiguration(MyActor(), auraRadius));
        turnsRemaining = Xml().radiationCloudDuration;
    }

    void OnBehaviorProxy(const ActorEvent& event)
    {
        const Handle<Actor>& target = event.As<ProxyPayload>().targetActor;
        // Reports about allies arrive on this event as well, as his blast touches them, so only
        // enemies go further. The strength and accuracy are worked out at each report, not once
        // when the cloud is cast.
        if (ActorUtils::IsActorAnEnemyOf(MyActor(), target))
            Queue().TryStatusEffect(target, std::make_shared<PoisonedStatusEffect>(Stat(Xml().poisonedDamageData)),
                                    Xml().poisonTurnDuration, Stat(Xml().poisonedAccuracyData));
    }

    void OnTurnEnd()
    {
        // Without a cloud the counter is empty and nothing is counted. With a duration of 3, the
        // turn ends after the cast give 2, 1 and 0, and the third removes the cloud.
        if (turnsRemaining && --*turnsRemaining == 0)
            RemoveAura();
    }

    // The end of a stage may have discarded the cloud, and the pool may have given it to someone else.
    bool AuraIsActive() const
    {
        // The handle is tested first because the owner is read through it. If the cloud now
        // belongs to another Radon, the owner differs and the answer is false.
        return poisonCloudActor && poisonCloudActor->Data().Get<AuraDataComponent>().owningActor == MyActor();
    }

    // Can be called at any time, with or without a cloud. A cloud that is no longer his is not
    // discarded, since that would take it from its new owner, but the handle and the counter are
    // cleared either way.
    void RemoveAura()
    {
        if (AuraIsActive())
            ActorManager::Instance().DiscardActor(poisonCloudActor);
        poisonCloudActor = {};
        turnsRemaining.reset();
    }

    // Empty means that no cloud is being counted, which keeps OnTurnEnd idle between casts.
    std::optional<int> turnsRemaining;
    Handle<Actor> poisonCloudActor;
};

REGISTER_ABILITY(RadonPrimaryTriggered);

// Secondary passive: each landing may raise his attack and that of the allies nearby.
class RadonSecondaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    int buffTurnDuration = 0;
    LeveledStat attackUpAccuracyData;
    LeveledStat attackUpPercentData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Required("buffTurnDuration", buffTurnDuration);
        xml.Child("AttackUpAccuracy", attackUpAccuracyData);
        // Here the data says AttackUpBuffPercent, while the secondary triggered ability reads
        // AttackUpPercent. The two are separate settings.
        xml.Child("AttackUpBuffPercent", attackUpPercentData);
    }
};

class RadonSecondaryPassiveDataComponent : public PassiveAbilityDataComponent<RadonSecondaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {std::to_string(Xml().buffTurnDuration), Percent(Xml().attackUpAccuracyData),
                Percent(Xml().attackUpPercentData)};
    }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().attackUpPercentData)}; }
};

class RadonSecondaryPassiveAbility : public OnLandingPassiveAbilityBase<RadonSecondaryPassiveDataComponent>
{
    // Runs for one ally at a time and builds a new effect on each call, so allies share no effect
    // object and each has a separate try.
    void OnLandedNear(const Handle<Actor>& ally) override
    {
        const auto buff = std::make_shared<AttackUpStatusEffect>(Stat(Xml().attackUpPercentData),
                                                                 StatModifierPackage::Mode::AddedPercentage);
        Queue().TryStatusEffect(ally, buff, Xml().buffTurnDuration, Stat(Xml().attackUpAccuracyData));
    }
};

REGISTER_ABILITY(RadonSecondaryPassive);

// Secondary triggered: a blast that rallies him and the allies it reaches.
class RadonSecondaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    static constexpr const char* BlastActorTag = "radonBlast";

    int rallyCryTurnDuration = 0;
    LeveledStat rallyCryAccuracyData;
    LeveledStat attackUpPercentData;
    LeveledStat defenseUpPercentData;

private:
    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(BlastActorTag); }
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        // Read under the name buffDuration, not the name of the field.
        xml.Required("buffDuration", rallyCryTurnDuration);
        xml.Child("RallyCryAccuracy", rallyCryAccuracyData);
        xml.Child("AttackUpPercent", attackUpPercentData);
        xml.Child("DefenseUpPercent", defenseUpPercentData);
    }
};

class RadonSecondaryTriggeredDataComponent : public TriggeredAbilityDataComponent<RadonSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {std::to_string(Xml().rallyCryTurnDuration), Percent(Xml().rallyCryAccuracyData),
                Percent(Xml().attackUpPercentData), Percent(Xml().defenseUpPercentData)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {PercentGain(level, Xml().attackUpPercentData), PercentGain(level, Xml().defenseUpPercentData)};
    }
};

class RadonSecondaryTriggeredAbility : public AllyBlastAbilityBase<RadonSecondaryTriggeredDataComponent>
{
    std::string BlastTag() const override { return Xml().BlastActorTag; }

    void OnProxy(const ProxyPayload& report) override
    {
        // His cloud reports too, and enemies among others.
        if (report.originCategory != ActorCategory::Blast)
            return;
        // Attack and defence travel in one effect, so a single try decides both and they last
        // equally long. An ally cannot end up with just one of them.
        const auto rallyCry =
            std::make_shared<RallyCryStatusEffect>(Stat(Xml().attackUpPercentData), Stat(Xml().defenseUpPercentData));
        Queue().TryStatusEffect(report.targetActor, rallyCry, Xml().rallyCryTurnDuration,
                                Stat(Xml().rallyCryAccuracyData));
    }
};

REGISTER_ABILITY(RadonSecondaryTriggered);

} // namespace glimmets
