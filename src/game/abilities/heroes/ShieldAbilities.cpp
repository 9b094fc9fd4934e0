// Shield draws the enemy's blows onto himself.
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/shared/CounterHitPassive.h"
#include "game/abilities/shared/EventPassives.h"
#include "game/abilities/shared/WatchingLeaders.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/status/ProtectiveStatusEffects.h"

namespace glimmets
{

class ShieldLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    // A fraction of health, not a number of points, and the same at each level. Only the size of
    // the shield grows with upgrades.
    float shieldThreshold = 0;
    LeveledStat shieldHPFlatData;

private:
    void Map(const XmlFields& xml) override
    {
        LeaderAbilityAttributeSet::Map(xml);
        xml.Required("shieldThreshold", shieldThreshold);
        xml.Child("ShieldHPFlat", shieldHPFlatData);
    }
};

class ShieldLeaderDataComponent : public LeaderAbilityDataComponent<ShieldLeaderAttributeSet>
{
    Texts DescriptionValues() const override
    {
        // Turns the fraction into a percentage, and the g format drops needless zeros: 0.25 is
        // shown as 25 and 0.125 as 12.5. It also rounds to six digits, which hides float noise
        // such as 30.000002 for 0.3.
        return {Whole(Xml().shieldHPFlatData), fmt::format("{:g}", Xml().shieldThreshold * 100)};
    }
    Texts UpgradeValues(int level) const override { return {WholeGain(level, Xml().shieldHPFlatData)}; }
};

// A teammate whose health drops low gets a shield.
class ShieldLeaderAbility : public HealthThresholdLeaderAbilityBase<ShieldLeaderDataComponent>
{
    float Threshold() const override { return Xml().shieldThreshold; }
    // The base watches health and calls this for the teammate concerned. The amount is worked out
    // at that moment and is a flat number of points, not a share of the teammate's health.
    void OnThresholdCrossed(const Handle<Actor>& teammate) override
    {
        Queue().AddShield(teammate, Stat(Xml().shieldHPFlatData));
    }
};

REGISTER_ABILITY(ShieldLeader);

class ShieldPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    int tauntTurnDuration = 0;
    LeveledStat tauntAccuracyData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Required("tauntTurnDuration", tauntTurnDuration);
        xml.Child("TauntAccuracy", tauntAccuracyData);
    }
};

class ShieldPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<ShieldPrimaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Percent(Xml().tauntAccuracyData), std::to_string(Xml().tauntTurnDuration)};
    }
    // Only the chance is a LeveledStat; the duration is a plain int and has no gain to show.
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().tauntAccuracyData)}; }
};

// His ordinary hits may taunt.
class ShieldPrimaryPassiveAbility : public OnHitPassiveAbilityBase<ShieldPrimaryPassiveDataComponent>
{
    void OnDamageDealt(const DamageResult& hit) override
    {
        // Two conditions: the target is a glimmet, so objects he hits are passed over, and the hit
        // comes from his default ability. The burst of his primary triggered ability therefore
        // does not taunt.
        if (ActorUtils::IsActorGlimmet(hit.target) && IsByDefaultAbility(hit))
            Queue().TryStatusEffect(hit.target, std::make_shared<TauntStatusEffect>(), Xml().tauntTurnDuration,
                                    Stat(Xml().tauntAccuracyData));
    }
};

REGISTER_ABILITY(ShieldPrimaryPassive);

class ShieldPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    LeveledStat shieldAmountData;
    LeveledStat damageData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Child("ShieldAmount", shieldAmountData);
        xml.Child("Damage", damageData);
    }
};

class ShieldPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<ShieldPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override { return {Whole(Xml().shieldAmountData), Whole(Xml().damageData)}; }
    Texts UpgradeValues(int level) const override
    {
        return {WholeGain(level, Xml().shieldAmountData), WholeGain(level, Xml().damageData)};
    }
};

// Shields him, and deals true damage to everything round him.
class ShieldPrimaryTriggeredAbility : public TriggeredAbilityBehaviourBase<ShieldPrimaryTriggeredDataComponent>
{
    void ExecuteAbility() override
    {
        // Queued before the search for targets and not tied to it, so he gets the shield even with
        // nobody in range.
        Queue().AddShield(MyActor(), Stat(Xml().shieldAmountData));
        const float range = Targeting().maxRange;
        // Both searches are done before the first damage is queued, and the two lists live until
        // the loop ends, so the references stay valid. The groups get the same damage but separate
        // requests, and an empty group gets none.
        for (const ActorList& targets : {ActorUtils::GetEnemiesWithinRangeUsingPhysics(MyActor(), range),
                                         ActorUtils::GetDestructiblesWithinRangeUsingPhysics(Position(), range)})
            if (!targets.empty())
                Queue().DealDamage(targets, Damage::Type::True, Stat(Xml().damageData));
    }
};

REGISTER_ABILITY(ShieldPrimaryTriggered);

// Empty on purpose: the fields and their mapping come from the shared counter hit set. The type
// still needs a name of its own, as the data component below is built on it.
class ShieldSecondaryPassiveAttributeSet : public CounterHitPassiveAttributeSet
{
};

class ShieldSecondaryPassiveDataComponent : public CounterHitPassiveDataComponent<ShieldSecondaryPassiveAttributeSet>
{
};

// Enemies that run into him get hurt.
class ShieldSecondaryPassiveAbility : public CounterHitPassiveAbilityBase<ShieldSecondaryPassiveDataComponent>
{
};

REGISTER_ABILITY(ShieldSecondaryPassive);

class ShieldSecondaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    int sacrificeTurnDuration = 0;
    LeveledStat damageRedirectionPercentData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("sacrificeTurnDuration", sacrificeTurnDuration);
        xml.Child("DamageRedirectionPercent", damageRedirectionPercentData);
    }
};

class ShieldSecondaryTriggeredDataComponent : public TriggeredAbilityDataComponent<ShieldSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Percent(Xml().damageRedirectionPercentData), std::to_string(Xml().sacrificeTurnDuration)};
    }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().damageRedirectionPercentData)}; }
};

// He takes over a share of the hits on the chosen allies.
class ShieldSecondaryTriggeredAbility : public TriggeredAbilityBehaviourBase<ShieldSecondaryTriggeredDataComponent>
{
    void ExecuteAbility() override
    {
        // Works through the chosen targets, so with none chosen nothing happens.
        for (const Handle<Actor>& target : SelectedTargets())
        {
            // Given, not tried: no accuracy is passed, unlike the taunt above. Each ally gets an
            // effect object of their own holding the share to redirect.
            Queue().GiveStatusEffect(target,
                                     std::make_shared<SacrificeStatusEffect>(Value(Xml().damageRedirectionPercentData)),
                                     Xml().sacrificeTurnDuration);
            // The slot names this ability's place in his kit, so it has to change if the ability
            // moves to another slot.
            Queue().PlayVfxOn(target, VFXTagAbility::CastTarget, VFXAbilitySlot::SecondaryTriggered);
        }
    }
};

REGISTER_ABILITY(ShieldSecondaryTriggered);

} // namespace glimmets
