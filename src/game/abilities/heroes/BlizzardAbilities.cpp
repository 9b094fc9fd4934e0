// Blizzard freezes, delays and drains.
#include "game/abilities/actions/OnHitEffectActions.h"
#include "game/abilities/bases/LeaderAbility.h"
#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/reactions/AfterDamageReactions.h"
#include "game/abilities/shared/EventPassives.h"
#include "game/abilities/shared/RelayVolley.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/status/StatModifierStatusEffects.h"

namespace glimmets
{

// Builds Blizzard's five abilities, each from three classes that work in a line. An attribute set
// reads the tuning values from XML, a data component turns them into display texts through Xml(),
// and a behaviour turns the same values into modifiers, reactions or queued actions. The
// behaviours act from hooks that they override: BuildModifiers, OnLandedNear, OnProxy,
// BuildReactions and ExecuteAbility. They declare no fields of their own, so what they work from
// is the attribute set and whatever their bases hand them.
class BlizzardLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    LeveledStat effectPowerBuffFlatData;

private:
    void Map(const XmlFields& xml) override
    {
        // This override hides the base's Map, so the base gets to read its own values only through
        // this call.
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("EffectPowerBuffFlat", effectPowerBuffFlatData);
    }
};

class BlizzardLeaderDataComponent : public LeaderAbilityDataComponent<BlizzardLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Whole(Xml().effectPowerBuffFlatData)}; }
    Texts UpgradeValues(int level) const override { return {WholeGain(level, Xml().effectPowerBuffFlatData)}; }
};

// The team gains effect power.
class BlizzardLeaderAbility : public StatModifierLeaderAbilityBehaviourBase<BlizzardLeaderDataComponent>
{
    void BuildModifiers() override
    {
        AddStatModifier(StatType::StatEffectPower, Stat(Xml().effectPowerBuffFlatData), Mode::Flat);
    }
};

// The macro takes the prefix that the three classes above share, not the name of any one of them.
REGISTER_ABILITY(BlizzardLeader);

class BlizzardPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat accuracyUpStatFlat;
    LeveledStat accuracyUpChance;
    // A plain number, the same at every level, while the two LeveledStat values can grow with the
    // ability.
    int accuracyUpDuration = 0;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("AccuracyUpBuffFlat", accuracyUpStatFlat);
        xml.Child("AccuracyUpBuffChance", accuracyUpChance);
        xml.Required("AccuracyUpDuration", accuracyUpDuration);
    }
};

class BlizzardPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<BlizzardPrimaryPassiveAttributeSet>
{
    // Shown as a percentage, although the XML key calls the value flat.
    Texts DescriptionValues() const override { return {Percent(Xml().accuracyUpStatFlat)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().accuracyUpStatFlat)}; }
};

// His landing may sharpen his own aim and that of the allies round him.
class BlizzardPrimaryPassiveAbility : public OnLandingPassiveAbilityBase<BlizzardPrimaryPassiveDataComponent>
{
    void OnLandedNear(const Handle<Actor>& ally) override
    {
        // Each ally gets an effect object of its own. The chance goes in last and belongs to the
        // attempt, while the strength of the boost belongs to the effect.
        Queue().TryStatusEffect(ally, std::make_shared<AccuracyUpStatusEffect>(Stat(Xml().accuracyUpStatFlat)),
                                Xml().accuracyUpDuration, Stat(Xml().accuracyUpChance));
    }
};

REGISTER_ABILITY(BlizzardPrimaryPassive);

class BlizzardPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // Both CollectActorDependencies and RelayTag read this constant, so the actor declared as a
    // dependency and the one the volley asks for cannot drift apart.
    static constexpr const char* MeteorActorTag = "iceMeteor";

    int frozenDuration = 0;
    LeveledStat damageData;
    LeveledStat frozenAccuracyData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("frozenDuration", frozenDuration);
        xml.Child("Damage", damageData);
        xml.Child("FrozenAccuracy", frozenAccuracyData);
    }

    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(MeteorActorTag); }
};

class BlizzardPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<BlizzardPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        // The target count comes from the component itself and not from this XML. The order is
        // count, damage, freeze chance, duration, and a text that uses these values depends on it.
        return {std::to_string(GetPotentialTargetCount()), Whole(Xml().damageData), Percent(Xml().frozenAccuracyData),
                std::to_string(Xml().frozenDuration)};
    }
    Texts UpgradeValues(int level) const override
    {
        // The target count and the duration are left out, because neither is a LeveledStat with a
        // gain to show.
        return {WholeGain(level, Xml().damageData), PercentGain(level, Xml().frozenAccuracyData)};
    }
};

// A meteor of ice falls on each target, and may freeze it.
class BlizzardPrimaryTriggeredAbility : public RelayVolleyAbilityBase<BlizzardPrimaryTriggeredDataComponent>
{
    std::string RelayTag() const override { return Xml().MeteorActorTag; }
    RelayFacing Facing() const override { return RelayFacing::Random; }

    void OnProxy(const ProxyPayload& report) override
    {
        // Damage and freeze are separate entries in the queue. The accuracy is given to the freeze
        // alone, so the damage is queued whatever becomes of the freeze.
        Queue().DealDamage({report.targetActor}, Damage::Type::Effect, Stat(Xml().damageData));
        Queue().TryStatusEffect(report.targetActor, std::make_shared<FrozenStatusEffect>(), Xml().frozenDuration,
                                Stat(Xml().frozenAccuracyData));
    }
};

REGISTER_ABILITY(BlizzardPrimaryTriggered);

class BlizzardSecondaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat lifestealData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("LifestealPercent", lifestealData);
    }
};

class BlizzardSecondaryPassiveDataComponent : public PassiveAbilityDataComponent<BlizzardSecondaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().lifestealData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().lifestealData)}; }
};

// His hits heal him.
class BlizzardSecondaryPassiveAbility : public PassiveAbilityBase<BlizzardSecondaryPassiveDataComponent>
{
    // Only the share is set here. The healing itself is the work of LifestealReaction, so this
    // class needs no handler for hits.
    void BuildReactions() override { AddReaction<LifestealReaction>(Stat(Xml().lifestealData)); }
};

REGISTER_ABILITY(BlizzardSecondaryPassive);

class BlizzardSecondaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // How far a cooldown is set back when the attempt succeeds. It does not vary with level; the
    // chance does.
    int cooldownDelay = 0;
    LeveledStat damageData;
    LeveledStat delayCooldownChanceData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("cooldownDelay", cooldownDelay);
        xml.Child("Damage", damageData);
        xml.Child("DelayCooldownChance", delayCooldownChanceData);
    }
};

class BlizzardSecondaryTriggeredDataComponent
    : public TriggeredAbilityDataComponent<BlizzardSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Whole(Xml().damageData), Percent(Xml().delayCooldownChanceData)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {WholeGain(level, Xml().damageData), PercentGain(level, Xml().delayCooldownChanceData)};
    }
};

// Frost hurts each target, and may set its abilities back.
class BlizzardSecondaryTriggeredAbility : public TriggeredAbilityBehaviourBase<BlizzardSecondaryTriggeredDataComponent>
{
    void ExecuteAbility() override
    {
        // Every selected target gets its own delay, damage and effect, so one target's delay roll
        // has no bearing on another's. With no targets selected the loop queues nothing.
        for (const Handle<Actor>& target : SelectedTargets())
        {
            // The chance travels with the action, and nothing here waits for its outcome: the
            // damage and the effect below are queued either way.
            Queue().Add<CooldownDelayAction>(target, Stat(Xml().delayCooldownChanceData), Xml().cooldownDelay);
            Queue().DealDamage({target}, Damage::Type::Effect, Stat(Xml().damageData));
            Queue().PlayVfxOn(target, VFXTagAbility::CastTarget, VFXAbilitySlot::SecondaryTriggered);
        }
    }
};

REGISTER_ABILITY(BlizzardSecondaryTriggered);

} // namespace glimmets
