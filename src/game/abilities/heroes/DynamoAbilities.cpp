// Dynamo charges a shield with his hits, and spends it as damage.
#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/reactions/AfterDamageReactions.h"
#include "game/abilities/shared/WatchingLeaders.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/combat/ShieldDataComponent.h"
#include "game/actors/combat/StatusEffectChanceCalculator.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/units/GlimmetDataComponent.h"

namespace glimmets
{

// Each ability here is built from three classes: an attribute set that reads its numbers from XML,
// a data component that turns them into texts, and an ability class that reaches the same numbers
// through Xml(). The shield links several of them: the primary pair fills it, by a share of damage
// dealt and by taunts, and the secondary triggered ability empties it into damage. The secondary
// passive stands apart and keeps its own collision count from one event to the next.
class DynamoLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    LeveledStat damagePercentBoostData;

private:
    void Map(const XmlFields& xml) override
    {
        // This override replaces the base version, so the base has to be called by name or its own
        // part of the mapping is skipped.
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("DamagePercentBoost", damagePercentBoostData);
    }
};

class DynamoLeaderDataComponent : public LeaderAbilityDataComponent<DynamoLeaderAttributeSet>
{
    Texts DescriptionValues() const override
    {
        // The stat is a whole damage factor, so 1 comes off to show just the gain: 1.25 becomes
        // 0.25.
        return {AbilityValueToDisplayString(DataValue(Xml().damagePercentBoostData) - 1, true)};
    }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().damagePercentBoostData)}; }
};

// The team deals more damage to smackers.
class DynamoLeaderAbility : public DamageBoostLeaderAbilityBase<DynamoLeaderDataComponent>
{
    bool IsBoostedAgainst(const Actor& enemy) const override
    {
        // The match is on the exact text, so a type written "Smacker" would get no boost.
        return enemy.Data().Get<GlimmetDataComponent>().Xml().type == "smacker";
    }
    // Handed over with the 1 still in it: the 1.25 returned here is the boost that the description
    // gives as 0.25.
    float DamageFactor() const override { return Value(Xml().damagePercentBoostData); }
};

REGISTER_ABILITY(DynamoLeader);

class DynamoPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat damageConversionData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("DamageConversionPercent", damageConversionData);
    }
};

class DynamoPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<DynamoPrimaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().damageConversionData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().damageConversionData)}; }
};

// Each of his hits shields him.
class DynamoPrimaryPassiveAbility : public PassiveAbilityBase<DynamoPrimaryPassiveDataComponent>
{
    void BuildReactions() override
    {
        // The reaction does all the work. Percent mode marks the stat as a share of the damage, so
        // 0.2 means a fifth of it and not 0.2 points of shield.
        AddReaction<AddShieldWhenDoingDamageReaction>(Stat(Xml().damageConversionData),
                                                      AddShieldWhenDoingDamageReaction::Mode::Percent);
    }
};

REGISTER_ABILITY(DynamoPrimaryPassive);

class DynamoPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    LeveledStat shieldAmountData;
    LeveledStat damageData;
    LeveledStat tauntAccuracyData;
    // A plain int, so it does not grow with the ability's level, and UpgradeValues() has no entry
    // for it.
    int tauntDuration = 0;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Child("ShieldAmount", shieldAmountData);
        xml.Child("Damage", damageData);
        xml.Child("TauntAccuracyPercent", tauntAccuracyData);
        xml.Required("tauntDuration", tauntDuration);
    }
};

class DynamoPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<DynamoPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        // The values carry no names, so their place in the list is all that tells them apart. The
        // cooldown comes from the base attribute set.
        return {Percent(Xml().tauntAccuracyData), std::to_string(Xml().tauntDuration), Percent(Xml().shieldAmountData),
                Whole(Xml().damageData), std::to_string(Xml().cooldown)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {PercentGain(level, Xml().tauntAccuracyData), PercentGain(level, Xml().shieldAmountData),
                WholeGain(level, Xml().damageData)};
    }
};

// Hurts and taunts the enemies round a place, and gains a shield for each one taunted.
class DynamoPrimaryTriggeredAbility : public TriggeredAbilityBehaviourBase<DynamoPrimaryTriggeredDataComponent>
{
    // The enemy list is fetched once and serves both the taunt rolls and the damage, so the two
    // work on the same enemies. Taunts and shield are queued ahead of the damage.
    void ExecuteAbility() override
    {
        const float range = Targeting().maxRange;
        const ActorList enemies = ActorUtils::GetEnemiesWithinRangeUsingPhysics(TargetPosition(), MyActor(), range);
        // With nobody taunted the count is 0 and no shield is queued.
        if (const int taunted = TryToTaunt(enemies); taunted > 0)
            AddShield(taunted);
        // The whole list is hurt, whether or not the taunt landed on a given enemy.
        DoAOE(enemies, Damage::Type::Effect);
        DoAOE(ActorUtils::GetDestructiblesWithinRangeUsingPhysics(Position(), range), Damage::Type::True);
    }

    // Rolls once for each enemy and returns how many rolls landed. The rolls are made here, not
    // left to the queue, because the shield needs the count straight away.
    int TryToTaunt(const ActorList& enemies)
    {
        const auto& calculator = CombatCalculatorManager::Instance().statusEffectChanceCalculator;
        int taunted = 0;
        for (const Handle<Actor>& enemy : enemies)
            if (calculator.Lands(MyActor(), enemy, *Stat(Xml().tauntAccuracyData)))
            {
                // The roll has already been won, so the effect is given outright.
                // TryStatusEffect() takes a chance of its own and would test the enemy twice.
                Queue().GiveStatusEffect(enemy, std::make_shared<TauntStatusEffect>(), Xml().tauntDuration);
                ++taunted;
            }
        return taunted;
    }

    void AddShield(int taunted)
    {
        // A share of maximum health, so being wounded does not shrink the shield. With 1000
        // maximum health, a value of 0.05 and 3 enemies taunted, each is worth 50 and the shield
        // gains 150 in one go.
        const float each = MyActor()->Data().Get<HealthDataComponent>().GetMaxHealth() * Value(Xml().shieldAmountData);
        Queue().AddShield(MyActor(), ValuePackage::Of(each * static_cast<float>(taunted)));
    }

    // Both groups take the same damage stat and differ in damage type. An empty group queues
    // nothing.
    void DoAOE(const ActorList& targets, Damage::Type type)
    {
        if (!targets.empty())
            Queue().DealDamage(targets, type, Stat(Xml().damageData));
    }
};

REGISTER_ABILITY(DynamoPrimaryTriggered);

class DynamoSecondaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat damageBounceModifierData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("DamageBounceModifierPercent", damageBounceModifierData);
    }
};

class DynamoSecondaryPassiveDataComponent : public PassiveAbilityDataComponent<DynamoSecondaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().damageBounceModifierData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().damageBounceModifierData)}; }
};

// His damage goes by the number of collisions, anyone's, since the last launch.
class DynamoSecondaryPassiveAbility : public PassiveAbilityBase<DynamoSecondaryPassiveDataComponent>
{
    void SubscribeToExecuteEvents() override
    {
        SubscribeToBroadcast<ActorEvents::LaunchActor, ActorEvents::CollisionEnter>();
        SubscribeToDirectEvent<ActorEvents::CollectDamageModifiersOnApply>();
    }

    // The last branch takes whatever is neither a launch nor a collision, and its cast relies on
    // that being the modifier event. A new subscription above needs its own branch before it.
    void OnExecute(const ActorEvent& event) override
    {
        if (event.Is<ActorEvents::LaunchActor>())
            stacks = 0;
        else if (event.Is<ActorEvents::CollisionEnter>())
            ++stacks;
        else if (stacks != 0)
            event.As<CombatCalculationModifierCollectionPayload>().AddModifier(
                std::make_shared<BasicMultiplierModifier>(static_cast<float>(stacks) *
                                                          Value(Xml().damageBounceModifierData)));
    }

    // Lives as long as the ability object and goes back to 0 at a launch, not when damage is
    // dealt. With a value of 0.1, damage after two collisions gets a modifier of 0.2, and damage
    // after five in the same launch gets 0.5. At 0 no modifier is added.
    int stacks = 0;
};

REGISTER_ABILITY(DynamoSecondaryPassive);

class DynamoSecondaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    LeveledStat baseDamageData;
    LeveledStat damagePerShieldHPData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Child("BaseDamage", baseDamageData);
        xml.Child("DamagePerShieldHP", damagePerShieldHPData);
    }
};

class DynamoSecondaryTriggeredDataComponent : public TriggeredAbilityDataComponent<DynamoSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Whole(Xml().baseDamageData), Whole(Xml().damagePerShieldHPData),
                std::to_string(GetPotentialTargetCount()), std::to_string(Xml().cooldown)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {WholeGain(level, Xml().baseDamageData), WholeGain(level, Xml().damagePerShieldHPData)};
    }
};

// Spends his whole shield as extra damage to the targets.
class DynamoSecondaryTriggeredAbility : public TriggeredAbilityBehaviourBase<DynamoSecondaryTriggeredDataComponent>
{
    void ExecuteAbility() override
    {
        // Has to be a reference, so that DecreaseShield() changes the actor's own component.
        auto& shield = MyActor()->Data().Get<ShieldDataComponent>();
        // Read before the shield is lowered, since the damage below still needs the old amount.
        const float spent = shield.ShieldHealth();
        if (shield.ShieldIsActive())
            shield.DecreaseShield(spent);
        // With a base of 100, 2 per point and a shield of 150, this is 100 + 2 * 150 = 400. With
        // no shield it is the base alone. The sum is not divided by the number of targets.
        const float damage = Value(Xml().baseDamageData) + Value(Xml().damagePerShieldHPData) * spent;
        Queue().DealDamage(SelectedTargets(), Damage::Type::Effect, ValuePackage::Of(damage));
        for (const Handle<Actor>& target : SelectedTargets())
            Queue().PlayVfxOn(target, VFXTagAbility::CastTarget, VFXAbilitySlot::SecondaryTriggered);
    }
};

REGISTER_ABILITY(DynamoSecondaryTriggered);

} // namespace glimmets
