// Valkyrie is an archer: her shots pierce and wear down armour, and her call makes the whole team hit harder.
#include "game/abilities/actions/SpawnActions.h"
#include "game/abilities/bases/LeaderAbility.h"
#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/projectiles/ProjectileDataComponent.h"
#include "game/abilities/shared/AllyBlast.h"
#include "game/abilities/shared/EventPassives.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/status/StatModifierStatusEffects.h"

namespace glimmets
{

// Leader: physical damage and effect power for the team.
class ValkyrieLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    // One stat feeds both modifiers, so physical damage and effect power cannot be tuned apart.
    LeveledStat attackUpStat;

private:
    void Map(const XmlFields& xml) override
    {
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("AttackUpPercent", attackUpStat);
    }
};

class ValkyrieLeaderDataComponent : public LeaderAbilityDataComponent<ValkyrieLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().attackUpStat)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().attackUpStat)}; }
};

class ValkyrieLeaderAbility : public StatModifierLeaderAbilityBehaviourBase<ValkyrieLeaderDataComponent>
{
    void BuildModifiers() override
    {
        // Both stats must be listed because physical hits and effect damage scale from different
        // ones. Hers and the team's attacks are covered whichever kind they are.
        for (const StatType stat : {StatType::StatPhysicalDamage, StatType::StatEffectPower})
            AddStatModifier(stat, Stat(Xml().attackUpStat), Mode::AddedPercentage);
    }
};

REGISTER_ABILITY(ValkyrieLeader);

// Primary passive: a shot may fly on through the enemy that it hits.
class ValkyriePrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat projectilePassThroughChanceData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("ProjectilePassThroughChance", projectilePassThroughChanceData);
    }
};

class ValkyriePrimaryPassiveDataComponent : public PassiveAbilityDataComponent<ValkyriePrimaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().projectilePassThroughChanceData)}; }
    Texts UpgradeValues(int level) const override
    {
        return {PercentGain(level, Xml().projectilePassThroughChanceData)};
    }
};

// It deals no damage itself. It answers a projectile's report by setting a flag on the payload.
class ValkyriePrimaryPassiveAbility : public PassiveAbilityBase<ValkyriePrimaryPassiveDataComponent>
{
    void OnProxy(const ProxyPayload& report) override
    {
        // From gives null when the report is not from a projectile, and then no roll is made. With
        // a chance of 0.25, a roll of 0.1 lets the shot through and a roll of 0.25 does not.
        if (const auto* shot = ProjectileProxyPayload::From(report);
            shot && Random::Value() < Value(Xml().projectilePassThroughChanceData))
            shot->passesThrough = true;
    }
};

REGISTER_ABILITY(ValkyriePrimaryPassive);

// Primary triggered: a volley over a place, whose bolts go to the enemies there in turn.
class ValkyriePrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    static constexpr const char* VolleyTag = "arrowVolley";

    // The total number of bolts in the volley, not the number for each enemy. It also sets the
    // spacing between them.
    int hitCount = 0;
    // Every bolt deals this in full, so an enemy hit by three bolts takes three separate hits of
    // it.
    LeveledStat damagePerBoltData;

private:
    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(VolleyTag); }
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("hitCount", hitCount);
        xml.Child("DamagePerBolt", damagePerBoltData);
    }
};

class ValkyriePrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<ValkyriePrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Whole(Xml().damagePerBoltData), std::to_string(Xml().hitCount), std::to_string(Xml().cooldown)};
    }
    Texts UpgradeValues(int level) const override { return {WholeGain(level, Xml().damagePerBoltData)}; }
};

// The cue puts one relay at the place aimed at, and the relay's report starts the attack. The
// bolts are then shared out in OnProxy and queued one by one with growing delays.
class ValkyriePrimaryTriggeredAbility : public TriggeredAbilityBehaviourBase<ValkyriePrimaryTriggeredDataComponent>
{
    // The seconds over which the bolts are spread.
    static constexpr float MAX_DELAY = 1;

    std::vector<Precache> ActorsToPrecache() const override
    {
        return {{Xml().hitCount, Xml().VolleyTag, ActorCategory::AnimationRelay}};
    }

    void OnCue(TriggerType_Action /*cue*/) override
    {
        // The relay is given a position and not a target, as the volley falls on a place. No enemy
        // has been chosen yet at this point.
        Queue().Add<CreateAnimationRelayAction>(MyActor(), Xml().VolleyTag, TriggerType_Action::ExecuteAbility,
                                                TargetPosition());
    }

    void OnProxy(const ProxyPayload& /*report*/) override
    {
        // Enemies are looked up when the relay reports, not when the player aims. One who has left
        // the range by then is spared, and one who has come into it is hit.
        const ActorList enemies =
            ActorUtils::GetEnemiesWithinRangeUsingPhysics(TargetPosition(), MyActor(), Targeting().maxRange);
        // The loop below takes a remainder by the number of enemies, which would be a division by
        // zero with an empty list.
        if (enemies.empty())
            return;
        // With 5 bolts and enemies A and B, the order is A, B, A, B, A at 0, 0.2, 0.4, 0.6 and 0.8
        // seconds. The first falls at once and the last comes before MAX_DELAY. A single enemy
        // takes them all. With a hitCount of 0 the loop does not run, so nothing is divided by it.
        for (int bolt = 0; bolt < Xml().hitCount; ++bolt)
            ScheduleAttack(enemies[static_cast<size_t>(bolt) % enemies.size()],
                           static_cast<float>(bolt) * MAX_DELAY / static_cast<float>(Xml().hitCount));
    }

    // DealDamage puts the attack in the queue and returns it, and the delay is then attached to
    // that same action. Each bolt must be an action of its own to have its own delay.
    void ScheduleAttack(const Handle<Actor>& target, float delay)
    {
        Actions().DelayBeforeActionExecute(
            Queue().DealDamage({target}, Damage::Type::Physical, Stat(Xml().damagePerBoltData)), delay);
    }
};

REGISTER_ABILITY(ValkyriePrimaryTriggered);

// Secondary passive: her hits may lower an enemy's defence.
class ValkyrieSecondaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    int debuffTurnDuration = 0;
    // The chance side of the debuff. defenseDownDebuffStat is its strength, and each can grow
    // separately with the level.
    LeveledStat defenseDownAccuracyStat;
    LeveledStat defenseDownDebuffStat;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Required("debuffTurnDuration", debuffTurnDuration);
        xml.Child("DefenseDownAccuracy", defenseDownAccuracyStat);
        xml.Child("DefenseDebuffPercent", defenseDownDebuffStat);
    }
};

class ValkyrieSecondaryPassiveDataComponent : public PassiveAbilityDataComponent<ValkyrieSecondaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {std::to_string(Xml().debuffTurnDuration), Percent(Xml().defenseDownAccuracyStat),
                Percent(Xml().defenseDownDebuffStat)};
    }
    Texts UpgradeValues(int level) const override
    {
        // Strength comes before accuracy here, the other way round from DescriptionValues.
        return {PercentGain(level, Xml().defenseDownDebuffStat), PercentGain(level, Xml().defenseDownAccuracyStat)};
    }
};

class ValkyrieSecondaryPassiveAbility : public OnHitPassiveAbilityBase<ValkyrieSecondaryPassiveDataComponent>
{
    // Runs for each hit, so an attack that hits several times gets as many attempts at the debuff.
    void OnDamageDealt(const DamageResult& hit) override
    {
        // Damage can also land on something that is not an enemy, and that must not lose defence
        // through her.
        if (!ActorUtils::IsActorAnEnemyOf(MyActor(), hit.target))
            return;
        // The effect is built anew for each hit, so targets do not share one object.
        const auto debuff = std::make_shared<DefenseDownStatusEffect>(Stat(Xml().defenseDownDebuffStat),
                                                                      StatModifierPackage::Mode::AddedPercentage);
        Queue().TryStatusEffect(hit.target, debuff, Xml().debuffTurnDuration, Stat(Xml().defenseDownAccuracyStat));
    }
};

REGISTER_ABILITY(ValkyrieSecondaryPassive);

// Secondary triggered: a blast that raises the element bonus of the allies it reaches, but not her own.
class ValkyrieSecondaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // The blast that BlastTag names must also be declared as a dependency below, so both take the
    // tag from here.
    static constexpr const char* BlastActorTag = "valkyrieBlast";

    int boostDuration = 0;
    LeveledStat elementalBoostBonusStat;
    LeveledStat elementalBoostAccuracyStat;

private:
    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(BlastActorTag); }
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("boostDuration", boostDuration);
        xml.Child("ElementalBonusBoostPercent", elementalBoostBonusStat);
        xml.Child("ElementalBonusBoostAccuracy", elementalBoostAccuracyStat);
    }
};

class ValkyrieSecondaryTriggeredDataComponent
    : public TriggeredAbilityDataComponent<ValkyrieSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        // Bonus, accuracy, duration, cooldown: the order differs from her secondary passive, which
        // starts with the duration.
        return {Percent(Xml().elementalBoostBonusStat), Percent(Xml().elementalBoostAccuracyStat),
                std::to_string(Xml().boostDuration), std::to_string(Xml().cooldown)};
    }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().elementalBoostBonusStat)}; }
};

// The base class creates the blast, and each actor it reaches comes back through OnProxy.
class ValkyrieSecondaryTriggeredAbility : public AllyBlastAbilityBase<ValkyrieSecondaryTriggeredDataComponent>
{
    std::string BlastTag() const override { return Xml().BlastActorTag; }

    void OnProxy(const ProxyPayload& report) override
    {
        // The blast can report her as well. Without this return she would raise her own bonus too.
        if (report.targetActor == MyActor())
            return;
        // The boost is of the Percent type, so the stat is read as a percentage and not as a fixed
        // amount of damage.
        const auto boost = std::make_shared<BoostedElementDamageStatusEffect>(
            Stat(Xml().elementalBoostBonusStat), BoostedElementDamageStatusEffect::BoostType::Percent);
        // Each ally has its own attempt at this accuracy, so one blast may boost some allies and
        // miss others.
        Queue().TryStatusEffect(report.targetActor, boost, Xml().boostDuration, Stat(Xml().elementalBoostAccuracyStat));
    }
};

REGISTER_ABILITY(ValkyrieSecondaryTriggered);

} // namespace glimmets
