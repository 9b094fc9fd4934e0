// Viking sets his enemies alight, and his side hits them harder while they burn.
#include "game/abilities/actions/OnHitEffectActions.h"
#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/shared/AllyBlast.h"
#include "game/abilities/shared/EventPassives.h"
#include "game/abilities/shared/RelayVolley.h"
#include "game/abilities/shared/WatchingLeaders.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/status/HealthStatusEffects.h"
#include "game/actors/status/ProtectiveStatusEffects.h"
#include "game/actors/status/StatModifierStatusEffects.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/actors/status/StatusEffectData.h"
#include "game/data/Database.h"

namespace glimmets
{

// Viking's abilities meet in one piece of shared state, the scorched status on an enemy. His
// primary triggered ability drops meteors that may apply it, and his leader ability and primary
// passive both look for it on the enemy being hit and add damage when they find it. They test only
// for the status and not for who caused it, so a scorch from another source counts too. The two
// secondary abilities leave scorch aside and help his own side, with critical hits on contact and
// with a blast that purifies and shields from debuffs.
class VikingLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    LeveledStat damagePercentageBoostData;

private:
    void Map(const XmlFields& xml) override
    {
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("DamagePercentBoost", damagePercentageBoostData);
    }
};

class VikingLeaderDataComponent : public LeaderAbilityDataComponent<VikingLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().damagePercentageBoostData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().damagePercentageBoostData)}; }
};

// The team deals more damage to scorched enemies.
class VikingLeaderAbility : public DamageBoostLeaderAbilityBase<VikingLeaderDataComponent>
{
    // The base class asks this about the enemy and applies DamageFactor when the answer is yes.
    // The status is looked up each time, so the boost ends when the scorch does.
    bool IsBoostedAgainst(const Actor& enemy) const override
    {
        return enemy.StatusEffects()->HasStatusEffect<ScorchedStatusEffect>();
    }
    float DamageFactor() const override { return Value(Xml().damagePercentageBoostData); }
};

REGISTER_ABILITY(VikingLeader);

// The bonus is a plain amount of damage, which is why the texts below show it with Whole and not
// Percent.
class VikingPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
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

class VikingPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<VikingPrimaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Whole(Xml().damageBonusData)}; }
    Texts UpgradeValues(int level) const override { return {WholeGain(level, Xml().damageBonusData)}; }
};

// His own hits on scorched enemies deal a little more still.
class VikingPrimaryPassiveAbility : public PassiveAbilityBase<VikingPrimaryPassiveDataComponent>
{
    // The event comes while the modifiers of a hit are still being collected. A later one would be
    // too late to change the damage.
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::CollectDamageModifiersOnApply>(); }

    void OnExecute(const ActorEvent& event) override
    {
        // The payload is taken by non-const reference because a modifier is added to it. That is
        // how the bonus gets back to the damage calculation.
        auto& hit = event.As<CombatCalculationModifierCollectionPayload>();
        // Both tests must pass: a scorched ally gains him nothing, and neither does an enemy who
        // is not burning.
        if (ActorUtils::IsActorAnEnemyOf(MyActor(), hit.target) &&
            hit.target->StatusEffects()->HasStatusEffect<ScorchedStatusEffect>())
            hit.AddModifier(std::make_shared<BasicAdditiveModifier>(Value(Xml().damageBonusData)));
    }
};

REGISTER_ABILITY(VikingPrimaryPassive);

class VikingPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    static constexpr const char* MeteorActorTag = "fireMeteor";

    // How long the scorch lasts. The initial damage is dealt once, when the meteor reports.
    int turnDuration = 0;
    LeveledStat initialDamageData;
    LeveledStat scorchedAccuracyData;
    LeveledStat scorchedDamageData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("turnDuration", turnDuration);
        xml.Child("InitialDamage", initialDamageData);
        xml.Child("ScorchedAccuracy", scorchedAccuracyData);
        xml.Child("ScorchedDamage", scorchedDamageData);
    }

    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(MeteorActorTag); }
};

class VikingPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<VikingPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        // The accuracy with which scorch spreads belongs to the global status data, not to this
        // ability. It therefore does not grow with the ability's level and is missing from
        // UpgradeValues.
        const float spreadAccuracy =
            Database::Instance().GetItem<GlobalStatusEffectData>().scorchedInfectionAccuracyStat->GetValue();
        // The last value is already a plain number and not a levelled stat, so it is formatted
        // directly instead of through Percent.
        return {Whole(Xml().initialDamageData), Percent(Xml().scorchedAccuracyData), Whole(Xml().scorchedDamageData),
                std::to_string(Xml().turnDuration), AbilityValueToDisplayString(spreadAccuracy, true)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {WholeGain(level, Xml().initialDamageData), PercentGain(level, Xml().scorchedAccuracyData),
                WholeGain(level, Xml().scorchedDamageData)};
    }
};

// A meteor falls on each target, and may scorch it.
class VikingPrimaryTriggeredAbility : public RelayVolleyAbilityBase<VikingPrimaryTriggeredDataComponent>
{
    // The base class sends out the relays with this tag, and each one reports its target to
    // OnProxy.
    std::string RelayTag() const override { return Xml().MeteorActorTag; }
    RelayFacing Facing() const override { return RelayFacing::Random; }

    void OnProxy(const ProxyPayload& report) override
    {
        // The damage does not depend on the scorch landing. It is queued first, so the scorch that
        // this meteor brings comes after its own hit, while one left by an earlier cast is already
        // there.
        Queue().DealDamage({report.targetActor}, Damage::Type::Effect, Stat(Xml().initialDamageData));
        // Each target gets its own effect and its own attempt, so one volley can scorch some
        // targets and not others.
        Queue().TryStatusEffect(report.targetActor,
                                std::make_shared<ScorchedStatusEffect>(Stat(Xml().scorchedDamageData)),
                                Xml().turnDuration, Stat(Xml().scorchedAccuracyData));
    }
};

REGISTER_ABILITY(VikingPrimaryTriggered);

class VikingSecondaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    int berserkTurnDuration = 0;
    LeveledStat berserkAccuracyData;
    // The berserk state is a raised chance of critical hits, and this is the size of the rise.
    LeveledStat critChanceBuffData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Required("berserkTurnDuration", berserkTurnDuration);
        xml.Child("BerserkAccuracy", berserkAccuracyData);
        xml.Child("CritChanceBuff", critChanceBuffData);
    }
};

class VikingSecondaryPassiveDataComponent : public PassiveAbilityDataComponent<VikingSecondaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override
    {
        // The duration is not shown in the text, only the accuracy and the size of the buff.
        return {Percent(Xml().berserkAccuracyData), Percent(Xml().critChanceBuffData)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {PercentGain(level, Xml().berserkAccuracyData), PercentGain(level, Xml().critChanceBuffData)};
    }
};

// The allies that he bumps into on his own turn may go berserk.
class VikingSecondaryPassiveAbility : public OnContactPassiveAbilityBase<VikingSecondaryPassiveDataComponent>
{
    void OnContact(const Handle<Actor>& other) override
    {
        // The turn check keeps allies from gaining the buff by running into him on their own
        // turns. The ally check leaves out the enemies and obstacles that he hits on his way.
        if (IsOwnTurn() && ActorUtils::IsActorAnAllyOf(MyActor(), other))
            Queue().TryStatusEffect(other,
                                    std::make_shared<CritChanceUpStatusEffect>(Stat(Xml().critChanceBuffData),
                                                                               StatModifierPackage::Mode::Flat),
                                    Xml().berserkTurnDuration, Stat(Xml().berserkAccuracyData));
    }
};

REGISTER_ABILITY(VikingSecondaryPassive);

class VikingSecondaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    static constexpr const char* BlastActorTag = "vikingBlast";

    int debuffImmunityTurnDuration = 0;
    // Applies to the purification alone. The immunity takes no accuracy at all.
    LeveledStat purifyAccuracyData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("debuffImmunityTurnDuration", debuffImmunityTurnDuration);
        xml.Child("PurifyAccuracy", purifyAccuracyData);
    }

    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(BlastActorTag); }
};

class VikingSecondaryTriggeredDataComponent : public TriggeredAbilityDataComponent<VikingSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {std::to_string(Xml().debuffImmunityTurnDuration), Percent(Xml().purifyAccuracyData)};
    }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().purifyAccuracyData)}; }
};

// A blast that may purify his side, and makes it immune to debuffs.
class VikingSecondaryTriggeredAbility : public AllyBlastAbilityBase<VikingSecondaryTriggeredDataComponent>
{
    // The tag must match the one that the attribute set declares as a dependency, so both use
    // BlastActorTag.
    std::string BlastTag() const override { return Xml().BlastActorTag; }

    // He is not left out here: if the blast reports Viking himself, he is treated like his allies.
    void OnProxy(const ProxyPayload& report) override
    {
        // The purification may fail, and it is queued ahead of the immunity. The two are
        // independent, so an ally whose debuffs stay on is still protected from new ones.
        Queue().Add<PurifyAction>(report.targetActor, Stat(Xml().purifyAccuracyData));
        // Given outright with GiveStatusEffect, where his other effects go through TryStatusEffect
        // and an accuracy.
        Queue().GiveStatusEffect(report.targetActor, std::make_shared<DebuffImmunityStatusEffect>(),
                                 Xml().debuffImmunityTurnDuration);
        Queue().PlayVfxOn(report.targetActor, VFXTagAbility::CastTarget, VFXAbilitySlot::SecondaryTriggered);
    }
};

REGISTER_ABILITY(VikingSecondaryTriggered);

} // namespace glimmets
