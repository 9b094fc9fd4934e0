// Faith steals buffs, sends debuffs back, and punishes those who carry them.
#include "game/abilities/actions/OnHitEffectActions.h"
#include "game/abilities/bases/LeaderAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/shared/EventPassives.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/status/ProtectiveStatusEffects.h"
#include "game/actors/status/StatModifierStatusEffects.h"
#include "game/actors/status/StatusEffectCollection.h"

namespace glimmets
{

// The two passives act from OnDamageDealt() and queue an effect that has a chance to work on
// whoever was hit. The primary triggered ability buffs allies in range, and the secondary one
// works on the selected targets in two steps: a cue sends a relay to each target, then OnProxy()
// ends that target's debuffs and sets its damage by their number. All of them read their numbers
// through Xml() from an attribute set like this one.
class FaithLeaderAttributeSet : public LeaderAbilityAttributeSet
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

class FaithLeaderDataComponent : public LeaderAbilityDataComponent<FaithLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().accuracyBoostData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().accuracyBoostData)}; }
};

// The team's effects land more often.
class FaithLeaderAbility : public StatModifierLeaderAbilityBehaviourBase<FaithLeaderDataComponent>
{
    void BuildModifiers() override
    {
        // Added as a percentage, in line with the Percent() text above. Changing the mode would
        // make the description wrong.
        AddStatModifier(StatType::StatEffectAccuracy, Stat(Xml().accuracyBoostData), Mode::AddedPercentage);
    }
};

REGISTER_ABILITY(FaithLeader);

class FaithPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat buffStealChanceData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("BuffStealChancePercent", buffStealChanceData);
    }
};

class FaithPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<FaithPrimaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().buffStealChanceData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().buffStealChanceData)}; }
};

// Her hits may steal a buff.
class FaithPrimaryPassiveAbility : public OnHitPassiveAbilityBase<FaithPrimaryPassiveDataComponent>
{
    // No roll is made here: the chance goes along with the queued action.
    void OnDamageDealt(const DamageResult& hit) override
    {
        Queue().Add<HijackBuffAction>(hit.target, Stat(Xml().buffStealChanceData));
    }
};

REGISTER_ABILITY(FaithPrimaryPassive);

class FaithPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // Despite the name, this is how long Grace lasts: ApplyBuff() passes it as the duration of the
    // buff.
    int debuffTurnDuration = 0;
    // Goes into the Grace effect itself, as its chance to send a debuff back. It plays no part in
    // whether Grace lands.
    LeveledStat graceDebuffReturnData;
    // The chance that Grace lands on a target at all, herself included.
    LeveledStat graceAccuracyData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("debuffTurnDuration", debuffTurnDuration);
        xml.Child("GraceDebuffReturnChancePercent", graceDebuffReturnData);
        xml.Child("GraceAccuracyChancePercent", graceAccuracyData);
    }
};

class FaithPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<FaithPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {std::to_string(Xml().debuffTurnDuration), Percent(Xml().graceDebuffReturnData),
                Percent(Xml().graceAccuracyData), std::to_string(Xml().cooldown)};
    }
    // Only the return chance is listed as an upgrade. The accuracy appears in the description but
    // has no entry here.
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().graceDebuffReturnData)}; }
};

// Grace for the allies in range, and then for herself.
class FaithPrimaryTriggeredAbility : public TriggeredAbilityBehaviourBase<FaithPrimaryTriggeredDataComponent>
{
    // She gets her own call after the loop, so she has a try at Grace even when no ally is in
    // range.
    void ExecuteAbility() override
    {
        for (const Handle<Actor>& ally : ActorUtils::GetAlliesWithinRangeUsingPhysics(MyActor(), Targeting().maxRange))
            ApplyBuff(ally);
        ApplyBuff(MyActor());
    }

    void ApplyBuff(const Handle<Actor>& target)
    {
        // A new effect object is made for each target, so no two of them share one Grace.
        Queue().TryStatusEffect(target, std::make_shared<GraceStatusEffect>(Stat(Xml().graceDebuffReturnData)),
                                Xml().debuffTurnDuration, Stat(Xml().graceAccuracyData));
        // Queued without looking at the outcome, so the visual plays on a target even if Grace
        // fails to land.
        Queue().PlayVfxOn(target, VFXTagAbility::CastTarget, VFXAbilitySlot::PrimaryTriggered);
    }
};

REGISTER_ABILITY(FaithPrimaryTriggered);

class FaithSecondaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    // How long the lowered resistance stays on the enemy that was hit.
    int debuffTurnDuration = 0;
    LeveledStat resistanceDownAccuracyData;
    LeveledStat resistanceDownPercentData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Required("debuffTurnDuration", debuffTurnDuration);
        xml.Child("ResistanceDownAccuracyPercent", resistanceDownAccuracyData);
        // The name is looked up as spelled, with the doubled Percent, so the data has to spell it
        // the same way.
        xml.Child("ResistanceDebuffPercentPercent", resistanceDownPercentData);
    }
};

class FaithSecondaryPassiveDataComponent : public PassiveAbilityDataComponent<FaithSecondaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {std::to_string(Xml().debuffTurnDuration), Percent(Xml().resistanceDownAccuracyData),
                Percent(Xml().resistanceDownPercentData)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {PercentGain(level, Xml().resistanceDownAccuracyData),
                PercentGain(level, Xml().resistanceDownPercentData)};
    }
};

// Her hits may lower an enemy's resistance.
class FaithSecondaryPassiveAbility : public OnHitPassiveAbilityBase<FaithSecondaryPassiveDataComponent>
{
    // The enemy check comes first, so a hit on anything else queues no effect. The percentage goes
    // into the effect, while the accuracy goes to the queue as the chance that it lands.
    void OnDamageDealt(const DamageResult& hit) override
    {
        if (ActorUtils::IsActorAnEnemyOf(MyActor(), hit.target))
            Queue().TryStatusEffect(
                hit.target,
                std::make_shared<ResistanceDownStatusEffect>(Stat(Xml().resistanceDownPercentData),
                                                             StatModifierPackage::Mode::AddedPercentage),
                Xml().debuffTurnDuration, Stat(Xml().resistanceDownAccuracyData));
    }
};

REGISTER_ABILITY(FaithSecondaryPassive);

class FaithSecondaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // One constant names the relay for the dependency list, the precache list and the spawn. Using
    // it in all three keeps the relay that is prepared the same as the one that is spawned.
    static constexpr const char* RelayTag = "faithSecondaryRelay";

    LeveledStat baseDamageData;
    LeveledStat damagePerDebuffData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Child("BaseDamage", baseDamageData);
        xml.Child("DamagePerDebuff", damagePerDebuffData);
    }

    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(RelayTag); }
};

class FaithSecondaryTriggeredDataComponent : public TriggeredAbilityDataComponent<FaithSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Whole(Xml().baseDamageData), Whole(Xml().damagePerDebuffData), std::to_string(Xml().cooldown)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {WholeGain(level, Xml().baseDamageData), WholeGain(level, Xml().damagePerDebuffData)};
    }
};

// Ends each target's debuffs, and hurts it the more for each.
class FaithSecondaryTriggeredAbility : public TriggeredAbilityBehaviourBase<FaithSecondaryTriggeredDataComponent>
{
    std::vector<Precache> ActorsToPrecache() const override
    {
        return {{1, Xml().RelayTag, ActorCategory::AnimationRelay}};
    }

    // The cue's value is ignored, so any cue that arrives sends one relay to each selected target.
    // No damage is dealt yet; that waits for OnProxy().
    void OnCue(TriggerType_Action /*cue*/) override
    {
        for (const Handle<Actor>& target : SelectedTargets())
            Queue().SpawnRelay(Xml().RelayTag, target);
    }

    // Handles one target per report, so each target's damage depends on its own debuffs and not on
    // the total for the group.
    void OnProxy(const ProxyPayload& report) override
    {
        // Working out the damage also ends the debuffs, so this must run just once per report.
        // With a base of 100, 40 per debuff and 3 debuffs, the result is 100 + 3 * 40 = 220. A
        // target with none takes the base.
        const float damage = Value(Xml().baseDamageData) +
                             static_cast<float>(ConsumeDebuffs(*report.targetActor)) * Value(Xml().damagePerDebuffData);
        Queue().DealDamage({report.targetActor}, Damage::Type::Effect, ValuePackage::Of(damage));
    }

    // Ends the target's debuffs at once, not through the queue, and returns how many there were.
    // The Actor is const, but its effect collection is still changed. The target must have a
    // collection, as the pointer is used without a test.
    static size_t ConsumeDebuffs(const Actor& target)
    {
        StatusEffectCollection& effects = *target.StatusEffects();
        const auto debuffs = effects.GetStatusEffectsWithAttributes(EStatusEffectAttributes::isDebuff);
        for (const StatusEffect& debuff : debuffs)
            effects.EndStatusEffect(*debuff);
        // Counted after the effects have ended, so this relies on the list keeping its entries
        // while the collection loses them.
        return debuffs.size();
    }
};

REGISTER_ABILITY(FaithSecondaryTriggered);

} // namespace glimmets
