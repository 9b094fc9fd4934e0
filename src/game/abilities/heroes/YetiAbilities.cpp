// Yeti freezes villains, has his team shatter them, and grows fiercer with every one that he fells.
#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/shared/EventPassives.h"
#include "game/abilities/shared/WatchingLeaders.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/StatusEffectChanceCalculator.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/status/StatModifierStatusEffects.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/fx/texts/FlyawayManager.h"

namespace glimmets
{

namespace
{

// Yeti rolls at the moment of the blow, and not when the queued effect takes its turn.
const StatusEffectChanceCalculator& Chances()
{
    return CombatCalculatorManager::Instance().statusEffectChanceCalculator;
}

} // namespace

// Leader: the team hits frozen enemies harder.
class YetiLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    LeveledStat iceBreakDamagePercentData;

private:
    void Map(const XmlFields& xml) override
    {
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("IceBreakDamagePercent", iceBreakDamagePercentData);
    }
};

class YetiLeaderDataComponent : public LeaderAbilityDataComponent<YetiLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().iceBreakDamagePercentData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().iceBreakDamagePercentData)}; }
};

class YetiLeaderAbility : public DamageBoostLeaderAbilityBase<YetiLeaderDataComponent>
{
    bool IsBoostedAgainst(const Actor& enemy) const override
    {
        return enemy.StatusEffects()->HasStatusEffect<FrozenStatusEffect>();
    }
    float DamageFactor() const override { return Value(Xml().iceBreakDamagePercentData); }
};

REGISTER_ABILITY(YetiLeader);

// Primary passive: more damage on villains for each one that he has killed.
class YetiPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat damageBuffPerKillData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("DamageBuffPerKillDataFlat", damageBuffPerKillData);
    }
};

class YetiPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<YetiPrimaryPassiveAttributeSet>
{
public:
    int KillCount() const { return killCount; }
    void ResetKillCount() { killCount = 0; }
    void IncrementKillCount() { ++killCount; }

private:
    void OnInitialize() override { ResetKillCount(); }
    Texts DescriptionValues() const override { return {Whole(Xml().damageBuffPerKillData)}; }
    Texts UpgradeValues(int level) const override { return {WholeGain(level, Xml().damageBuffPerKillData)}; }

    int killCount = 0;
};

class YetiPrimaryPassiveAbility : public PassiveAbilityBase<YetiPrimaryPassiveDataComponent>
{
    void SubscribeToExecuteEvents() override
    {
        PassiveAbility::SubscribeToExecuteEvents();
        SubscribeToDirectEvent<ActorEvents::ActorDeath, ActorEvents::ActorKilled,
                               ActorEvents::CollectDamageModifiersOnApply>();
    }

    void OnExecute(const ActorEvent& event) override
    {
        PassiveAbility::OnExecute(event);
        if (event.Is<ActorEvents::ActorDeath>())
        {
            DataSet().ResetKillCount();
            ShowStreak();
        }
        else if (event.Is<ActorEvents::ActorKilled>() &&
                 event.As<DeathPayload>().dyingActor->Category() == ActorCategory::Villain)
        {
            DataSet().IncrementKillCount();
            ShowStreak();
        }
        else if (event.Is<ActorEvents::CollectDamageModifiersOnApply>())
            AddBonus(event.As<DamageModifierCollectionPayload>());
    }

    void AddBonus(DamageModifierCollectionPayload& hit) const
    {
        const float bonus = Value(Xml().damageBuffPerKillData) * static_cast<float>(DataSet().KillCount());
        if (hit.target->Category() == ActorCategory::Villain && bonus > 0)
            hit.AddModifier(std::make_shared<BasicAdditiveModifier>(bonus));
    }

    void ShowStreak() const
    {
        FlyawayManager::ShowOnHitEffectFlyaway(LocalizeUtils::GetString("KILL_STREAK", DataSet().KillCount()),
                                               *MyActor());
    }
};

REGISTER_ABILITY(YetiPrimaryPassive);

// Primary triggered: may lower the defence of the enemies round him, and then deals them true damage.
class YetiPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    int defenseDebuffDuration = 0;
    LeveledStat defenseDebuffPct;
    LeveledStat damage;
    LeveledStat chanceToDebuff;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("defenseDebuffDuration", defenseDebuffDuration);
        xml.Child("DefenseDebuffPct", defenseDebuffPct);
        xml.Child("DamageFlat", damage);
        xml.Child("ChanceToDebuffPct", chanceToDebuff);
    }
};

class YetiPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<YetiPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Percent(Xml().defenseDebuffPct), Whole(Xml().damage), Percent(Xml().chanceToDebuff),
                std::to_string(Xml().defenseDebuffDuration)};
    }
    Texts UpgradeValues(int /*level*/) const override { return DescriptionValues(); }
};

class YetiPrimaryTriggeredAbility : public TriggeredAbilityBehaviourBase<YetiPrimaryTriggeredDataComponent>
{
    void ExecuteAbility() override
    {
        const ActorList enemies = ActorUtils::GetEnemiesWithinRangeUsingPhysics(MyActor(), Targeting().maxRange);
        if (enemies.empty())
            return;
        for (const Handle<Actor>& enemy : enemies)
            if (Chances().Lands(MyActor(), enemy, *Stat(Xml().chanceToDebuff)))
                ApplyDefenseDebuff(enemy);
        Queue().DealDamage(enemies, Damage::Type::True, Stat(Xml().damage));
    }

    void ApplyDefenseDebuff(const Handle<Actor>& target)
    {
        const auto debuff = std::make_shared<DefenseDownStatusEffect>(Stat(Xml().defenseDebuffPct),
                                                                      StatModifierPackage::Mode::AddedPercentage);
        Queue().GiveStatusEffect(target, debuff, Xml().defenseDebuffDuration);
    }
};

REGISTER_ABILITY(YetiPrimaryTriggered);

// Secondary passive: his physical hits may freeze villains.
class YetiSecondaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    int frozenTurnDuration = 0;
    LeveledStat frozenAccuracy;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Required("frozenTurnDuration", frozenTurnDuration);
        xml.Child("FrozenAccuracyPct", frozenAccuracy);
    }
};

class YetiSecondaryPassiveDataComponent : public PassiveAbilityDataComponent<YetiSecondaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Percent(Xml().frozenAccuracy), std::to_string(Xml().frozenTurnDuration)};
    }
    Texts UpgradeValues(int /*level*/) const override { return DescriptionValues(); }
};

class YetiSecondaryPassiveAbility : public OnHitPassiveAbilityBase<YetiSecondaryPassiveDataComponent>
{
    void OnDamageDealt(const DamageResult& hit) override
    {
        if (hit.damageType == Damage::Type::Physical && hit.target->Category() == ActorCategory::Villain &&
            Chances().Lands(hit.Attacker(), hit.target, *Stat(Xml().frozenAccuracy)))
            Queue().GiveStatusEffect(hit.target, std::make_shared<FrozenStatusEffect>(), Xml().frozenTurnDuration);
    }
};

REGISTER_ABILITY(YetiSecondaryPassive);

// Secondary triggered: its targeting data moves him to the place aimed at, which is all that it does.
class YetiSecondaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
};

class YetiSecondaryTriggeredDataComponent : public TriggeredAbilityDataComponent<YetiSecondaryTriggeredAttributeSet>
{
    // No values of its own, but it tells when it is back.
    std::string GetAbilityDescription() const override { return BuildAbilityDescription({}); }
};

class YetiSecondaryTriggeredAbility : public TriggeredAbilityBehaviourBase<YetiSecondaryTriggeredDataComponent>
{
};

REGISTER_ABILITY(YetiSecondaryTriggered);

} // namespace glimmets
