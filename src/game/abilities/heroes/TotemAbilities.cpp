// Totem deals in buffs: he hands them out, steals them, and spends his own on damage.
#include "game/abilities/actions/OnHitEffectActions.h"
#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/reactions/AfterDamageReactions.h"
#include "game/abilities/shared/EventPassives.h"
#include "game/abilities/shared/WatchingLeaders.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/status/ProtectiveStatusEffects.h"
#include "game/actors/status/StatModifierStatusEffects.h"
#include "game/actors/status/StatusEffectCollection.h"

namespace glimmets
{

// Leader: a teammate whose health falls through the threshold gains attack or defence, by the toss of a coin.
class TotemLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    // Handed to the base class through Threshold(). The class itself never compares health with
    // it.
    float buffThreshold = 0;
    int buffDuration = 0;
    // Used for both buffs: whichever one the coin picks is tried with this accuracy. The
    // description and upgrade texts leave it out.
    LeveledStat buffAccuracyData;
    LeveledStat defenseUpPercentData;
    LeveledStat attackUpPercentData;

private:
    void Map(const XmlFields& xml) override
    {
        // The base fields must be read too. The same call opens every Map here, because a derived
        // Map replaces the inherited one rather than adding to it.
        LeaderAbilityAttributeSet::Map(xml);
        xml.Required("buffThreshold", buffThreshold);
        xml.Required("buffDuration", buffDuration);
        xml.Child("BuffAccuracyPercent", buffAccuracyData);
        xml.Child("DefenseUpPercent", defenseUpPercentData);
        xml.Child("AttackUpPercent", attackUpPercentData);
    }
};

class TotemLeaderDataComponent : public LeaderAbilityDataComponent<TotemLeaderAttributeSet>
{
    Texts DescriptionValues() const override
    {
        // The values carry no names, so their order alone tells the duration, the defence and the
        // attack apart. UpgradeValues keeps defence ahead of attack as well.
        return {std::to_string(Xml().buffDuration), Percent(Xml().defenseUpPercentData),
                Percent(Xml().attackUpPercentData)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {PercentGain(level, Xml().defenseUpPercentData), PercentGain(level, Xml().attackUpPercentData)};
    }
};

// The base class watches the team's health and calls OnThresholdCrossed. This class supplies the
// limit and the answer to it.
class TotemLeaderAbility : public HealthThresholdLeaderAbilityBase<TotemLeaderDataComponent>
{
    float Threshold() const override { return Xml().buffThreshold; }
    void OnThresholdCrossed(const Handle<Actor>& teammate) override
    {
        // The buff is picked before its accuracy comes into play, and one attempt is queued. If
        // that attempt fails, the other buff is not tried in its place.
        Queue().TryStatusEffect(teammate, PickBuff(), Xml().buffDuration, Stat(Xml().buffAccuracyData));
    }

    StatusEffect PickBuff() const
    {
        constexpr auto mode = StatModifierPackage::Mode::AddedPercentage;
        // The toss is even: a roll of 0.3 gives attack, while 0.5 or more gives defence. Only the
        // chosen effect is built, with its own percentage.
        if (Random::Value() < 0.5f)
            return std::make_shared<AttackUpStatusEffect>(Stat(Xml().attackUpPercentData), mode);
        return std::make_shared<DefenseUpStatusEffect>(Stat(Xml().defenseUpPercentData), mode);
    }
};

REGISTER_ABILITY(TotemLeader);

// Primary passive: may purify the allies that he reaches. His shots fly past allies, so a touch on his turn counts too.
class TotemPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat purifyAccuracyData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("PurifyAccuracy", purifyAccuracyData);
    }
};

class TotemPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<TotemPrimaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().purifyAccuracyData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().purifyAccuracyData)}; }
};

// Two paths lead to PurifyAlly: reports from his shots through OnProxy, and bodies touching
// through OnContact.
class TotemPrimaryPassiveAbility : public OnContactPassiveAbilityBase<TotemPrimaryPassiveDataComponent>
{
    // No turn check is made here, unlike in OnContact.
    void OnProxy(const ProxyPayload& report) override { PurifyAlly(report.targetActor); }
    void OnContact(const Handle<Actor>& other) override
    {
        // Without this check, an ally who bumps into him on another actor's turn would get a
        // purify attempt as well.
        if (IsOwnTurn())
            PurifyAlly(other);
    }

    // Both paths meet here, so the ally test is written once and enemies drop out. Nothing
    // remembers who was reached already: an ally reported by a shot and then touched on the same
    // turn gets two actions, each with its own accuracy.
    void PurifyAlly(const Handle<Actor>& target)
    {
        if (ActorUtils::IsActorAnAllyOf(MyActor(), target))
            Queue().Add<PurifyAction>(target, Stat(Xml().purifyAccuracyData));
    }
};

REGISTER_ABILITY(TotemPrimaryPassive);

// Primary triggered: gives up all his buffs, and hits each target the harder for every one.
class TotemPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // The same tag is used to declare the dependency, to precache and to spawn, so the three stay
    // in step through this constant.
    static constexpr const char* RelayTag = "totemRelay";

    LeveledStat baseDamageData;
    LeveledStat damagePerBuffData;

private:
    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(RelayTag); }
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Child("BaseDamage", baseDamageData);
        xml.Child("DamagePerBuff", damagePerBuffData);
    }
};

class TotemPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<TotemPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {std::to_string(Xml().TargetingData().maxTargets), Whole(Xml().baseDamageData),
                Whole(Xml().damagePerBuffData), std::to_string(Xml().cooldown)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {WholeGain(level, Xml().baseDamageData), WholeGain(level, Xml().damagePerBuffData)};
    }
};

// The work is split in time. ExecuteAbility spends the buffs and sends out relays, then OnProxy
// deals the damage when a relay reports its target. The count of spent buffs is carried between
// them in buffsConsumed.
class TotemPrimaryTriggeredAbility : public TriggeredAbilityBehaviourBase<TotemPrimaryTriggeredDataComponent>
{
    std::vector<Precache> ActorsToPrecache() const override
    {
        // One relay is spawned for each selected target, so the targeting limit is also the number
        // to prepare.
        return {{Targeting().maxTargets, Xml().RelayTag, ActorCategory::AnimationRelay}};
    }

    void ExecuteAbility() override
    {
        // The buffs must be counted before any relay can report, since OnProxy reads the stored
        // number. They are spent even when no target is selected.
        buffsConsumed = ConsumeBuffs();
        for (const Handle<Actor>& target : SelectedTargets())
            Queue().SpawnRelay(Xml().RelayTag, target);
    }

    void OnProxy(const ProxyPayload& report) override
    {
        // With a base of 100, 25 for each buff and 3 buffs spent, every target takes 100 + 3 * 25
        // = 175. With no buffs it takes the base of 100. The damage is not shared out among the
        // targets.
        const float damage =
            Value(Xml().baseDamageData) + static_cast<float>(buffsConsumed) * Value(Xml().damagePerBuffData);
        // The sum is worked out here and is not a stat of its own, so it is passed as a plain
        // value rather than through Stat().
        Queue().DealDamage({report.targetActor}, Damage::Type::Effect, ValuePackage::Of(damage));
    }

    // Removes every status effect flagged as a buff from his own actor, whoever gave it, and
    // returns how many there were. Other effects stay.
    int ConsumeBuffs()
    {
        const auto buffs = MyActor()->StatusEffects()->GetStatusEffectsWithAttributes(EStatusEffectAttributes::isBuff);
        for (const StatusEffect& buff : buffs)
            MyActor()->StatusEffects()->RemoveStatusEffect(buff);
        return static_cast<int>(buffs.size());
    }

    // Overwritten by each cast, so buffs from an earlier cast do not add to a later one.
    int buffsConsumed = 0;
};

REGISTER_ABILITY(TotemPrimaryTriggered);

// Secondary passive: his hits may steal a buff.
class TotemSecondaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat buffStealChanceData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("BuffStealChance", buffStealChanceData);
    }
};

class TotemSecondaryPassiveDataComponent : public PassiveAbilityDataComponent<TotemSecondaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().buffStealChanceData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().buffStealChanceData)}; }
};

// It only registers a reaction with the steal chance. The stealing itself is done by
// HijackReaction.
class TotemSecondaryPassiveAbility : public PassiveAbilityBase<TotemSecondaryPassiveDataComponent>
{
    void BuildReactions() override { AddReaction<HijackReaction>(Stat(Xml().buffStealChanceData)); }
};

REGISTER_ABILITY(TotemSecondaryPassive);

// Secondary triggered: Grace for himself and every ally.
class TotemSecondaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    int graceTurnDuration = 0;
    // Goes into the Grace effect itself, whereas graceAccuracyData decides whether the effect
    // lands on its target.
    LeveledStat graceChanceData;
    LeveledStat graceAccuracyData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("graceTurnDuration", graceTurnDuration);
        xml.Child("GraceChancePercent", graceChanceData);
        xml.Child("GraceAccuracyPercent", graceAccuracyData);
    }
};

class TotemSecondaryTriggeredDataComponent : public TriggeredAbilityDataComponent<TotemSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        // The accuracy is not among these values. The chance shown is the one carried by the
        // effect.
        return {std::to_string(Xml().graceTurnDuration), Percent(Xml().graceChanceData),
                std::to_string(Xml().cooldown)};
    }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().graceChanceData)}; }
};

class TotemSecondaryTriggeredAbility : public TriggeredAbilityBehaviourBase<TotemSecondaryTriggeredDataComponent>
{
    void ExecuteAbility() override
    {
        CastBuff(MyActor());
        for (const Handle<Actor>& ally : ActorUtils::GetAllyActors(MyActor()))
            CastBuff(ally);
    }

    // Queues the visual without waiting for the outcome, so it plays even on a target where Grace
    // fails to land.
    void CastBuff(const Handle<Actor>& target)
    {
        Queue().PlayVfxOn(target, VFXTagAbility::CastTarget, VFXAbilitySlot::SecondaryTriggered);
        // A new effect object is made for each target, so no two actors share one.
        Queue().TryStatusEffect(target, std::make_shared<GraceStatusEffect>(Stat(Xml().graceChanceData)),
                                Xml().graceTurnDuration, Stat(Xml().graceAccuracyData));
    }
};

REGISTER_ABILITY(TotemSecondaryTriggered);

} // namespace glimmets
