// PunkRock wears his enemies down: his shots weaken, his chord poisons and his crystals curse.
#include "game/abilities/bases/LeaderAbility.h"
#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/reactions/DamageBonusReactions.h"
#include "game/abilities/shared/RelayVolley.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/status/HealthStatusEffects.h"
#include "game/actors/status/StatModifierStatusEffects.h"

namespace glimmets
{

// Leader: effect accuracy for the team, in the campaign.
class PunkRockLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    LeveledStat effectAccuracyBuffData;

private:
    void Map(const XmlFields& xml) override
    {
        // This override replaces the base's Map, so the base has to be called by hand, or whatever
        // it reads for leader abilities in general is skipped. The other sets that override Map do
        // the same with their own base.
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("EffectAccuracyBuff", effectAccuracyBuffData);
    }
};

// Supplies the numbers for the ability's texts: the present figures for the description, and what
// a given level adds for the upgrade. Both read the same fields as the ability, so a change in the
// data reaches text and effect together.
class PunkRockLeaderDataComponent : public LeaderAbilityDataComponent<PunkRockLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().effectAccuracyBuffData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().effectAccuracyBuffData)}; }
};

class PunkRockLeaderAbility : public StatModifierLeaderAbilityBehaviourBase<PunkRockLeaderDataComponent>
{
    GameModeConstraints ApplicableGameModes() const override { return GameModeConstraints::Campaign; }
    void BuildModifiers() override
    {
        // Flat mode adds the figure in points, although the text shows it as a percentage. It is
        // not a share of the accuracy a teammate already has.
        AddStatModifier(StatType::StatEffectAccuracy, Stat(Xml().effectAccuracyBuffData), Mode::Flat);
    }
};

// Takes the bare stem, PunkRockLeader, while the class is PunkRockLeaderAbility. The classes of
// one ability share that stem, so rename them together with this line.
REGISTER_ABILITY(PunkRockLeader);

// Primary passive: his shots may lower the attack of whoever they hit.
class PunkRockPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    // A plain int without levels, so upgrades leave it alone. That is why the description shows it
    // and UpgradeValues does not.
    int attackDownDuration = 0;
    LeveledStat attackDownAccuracyData;
    LeveledStat attackDownPercentageData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Required("attackDownDuration", attackDownDuration);
        xml.Child("AttackDownAccuracy", attackDownAccuracyData);
        xml.Child("AttackDownPercentage", attackDownPercentageData);
    }
};

class PunkRockPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<PunkRockPrimaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override
    {
        // The entries carry no names, only an order: chance, strength, duration. Keep that order
        // when a value is added or removed.
        return {Percent(Xml().attackDownAccuracyData), Percent(Xml().attackDownPercentageData),
                std::to_string(Xml().attackDownDuration)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {PercentGain(level, Xml().attackDownAccuracyData), PercentGain(level, Xml().attackDownPercentageData)};
    }
};

// Acts on reports instead of on the shot itself: a projectile reports whom it hit, and each report
// that passes the checks becomes one try at weakening that target. It deals no damage of its own.
class PunkRockPrimaryPassiveAbility : public PassiveAbilityBase<PunkRockPrimaryPassiveDataComponent>
{
    void OnProxy(const ProxyPayload& report) override
    {
        // Shots also hit constructs, which take no status effects.
        if (report.originCategory != ActorCategory::Projectile || !report.targetActor->StatusEffects())
            return;
        // The percentage is handed over as the data has it, with no minus sign put on here.
        // Turning it into a loss is left to the effect, so do not negate it in this call.
        const auto weakness = std::make_shared<AttackDownStatusEffect>(Stat(Xml().attackDownPercentageData),
                                                                       StatModifierPackage::Mode::AddedPercentage);
        // The accuracy goes along with the request, so the effect may fail to take hold. The
        // duration is passed here too and is not part of the effect's constructor arguments.
        Queue().TryStatusEffect(report.targetActor, weakness, Xml().attackDownDuration,
                                Stat(Xml().attackDownAccuracyData));
    }
};

REGISTER_ABILITY(PunkRockPrimaryPassive);

// Primary triggered: strikes everything round him, and may poison the enemies.
class PunkRockPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    int poisonedDuration = 0;
    LeveledStat damageData;
    LeveledStat poisonedAccuracyData;
    LeveledStat poisonedDamageData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("poisonedDuration", poisonedDuration);
        xml.Child("Damage", damageData);
        xml.Child("PoisonedAccuracy", poisonedAccuracyData);
        xml.Child("PoisonedDamage", poisonedDamageData);
    }
};

class PunkRockPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<PunkRockPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {std::to_string(Xml().poisonedDuration), Whole(Xml().damageData), Percent(Xml().poisonedAccuracyData),
                Whole(Xml().poisonedDamageData)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {WholeGain(level, Xml().damageData), PercentGain(level, Xml().poisonedAccuracyData),
                WholeGain(level, Xml().poisonedDamageData)};
    }
};

// Does its work on the Damage cue, so the blow falls when that cue arrives and not when the
// ability starts. Other cues are ignored.
class PunkRockPrimaryTriggeredAbility : public TriggeredAbilityBehaviourBase<PunkRockPrimaryTriggeredDataComponent>
{
    void OnCue(TriggerType_Action cue) override
    {
        if (cue != TriggerType_Action::Damage)
            return;
        // Enemies are relative, so this query needs the actor whose enemies are meant. The one for
        // destructibles below makes do with a position. Both use the same range.
        const ActorList enemies = ActorUtils::GetEnemiesWithinRangeUsingPhysics(MyActor(), Targeting().maxRange);
        DoDamage(enemies);
        // Damage goes out once for the whole list, but poison is tried enemy by enemy. Each gets a
        // new effect object, so no two share one, and each try stands alone: some may be poisoned
        // while others are not.
        for (const Handle<Actor>& enemy : enemies)
            Queue().TryStatusEffect(enemy, std::make_shared<PoisonedStatusEffect>(Stat(Xml().poisonedDamageData)),
                                    Xml().poisonedDuration, Stat(Xml().poisonedAccuracyData));
        // Destructibles are fetched apart from the enemies because they only take the damage. They
        // are left out of the poison loop.
        DoDamage(ActorUtils::GetDestructiblesWithinRangeUsingPhysics(Position(), Targeting().maxRange));
    }

    // Used for both groups. An empty list queues nothing, so with three enemies near and no
    // destructibles there is one damage request and three tries at poison.
    void DoDamage(const ActorList& targets)
    {
        if (!targets.empty())
            Queue().DealDamage(targets, Damage::Type::Effect, Stat(Xml().damageData));
    }
};

REGISTER_ABILITY(PunkRockPrimaryTriggered);

// Secondary passive: harder hits on frozen enemies.
class PunkRockSecondaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat iceBreakDamageData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        // The string is the name used in the data and need not match the field. Renaming the field
        // is harmless, but renaming the string cuts the link to the data.
        xml.Child("IceBreakDamagePercent", iceBreakDamageData);
    }
};

class PunkRockSecondaryPassiveDataComponent : public PassiveAbilityDataComponent<PunkRockSecondaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().iceBreakDamageData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().iceBreakDamageData)}; }
};

class PunkRockSecondaryPassiveAbility : public PassiveAbilityBase<PunkRockSecondaryPassiveDataComponent>
{
    void BuildReactions() override
    {
        // The reaction itself decides which enemies count; only the size of the bonus is set here.
        // As a Multiplier it scales the damage, which is why the texts show it with Percent.
        AddReaction<IceBreakReaction>(Stat(Xml().iceBreakDamageData), DamageModType::Multiplier);
    }
};

REGISTER_ABILITY(PunkRockSecondaryPassive);

// Secondary triggered: a crystal rises under each target, to curse and hurt it.
class PunkRockSecondaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // One constant serves both the dependency list and RelayTag, so the crystal that is announced
    // is also the one that is used.
    static constexpr const char* CrystalActorTag = "earthCrystal";

    int curseTurnDuration = 0;
    LeveledStat damageData;
    LeveledStat curseAccuracyData;
    LeveledStat curseHealingReductionData;

private:
    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(CrystalActorTag); }
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("curseTurnDuration", curseTurnDuration);
        xml.Child("Damage", damageData);
        xml.Child("CurseAccuracy", curseAccuracyData);
        xml.Child("CurseHealingReduction", curseHealingReductionData);
    }
};

class PunkRockSecondaryTriggeredDataComponent
    : public TriggeredAbilityDataComponent<PunkRockSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        // The number of targets comes from the targeting data, not from a field of this set, so
        // the text follows any change made there.
        return {std::to_string(Xml().TargetingData().maxTargets), Whole(Xml().damageData),
                Percent(Xml().curseAccuracyData), std::to_string(Xml().curseTurnDuration)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {WholeGain(level, Xml().damageData), PercentGain(level, Xml().curseAccuracyData)};
    }
};

// The base runs the volley. This class only says which actor to use, how it faces, and what
// happens to a target once a report comes in.
class PunkRockSecondaryTriggeredAbility : public RelayVolleyAbilityBase<PunkRockSecondaryTriggeredDataComponent>
{
    std::string RelayTag() const override { return Xml().CrystalActorTag; }
    RelayFacing Facing() const override { return RelayFacing::Random; }

    void OnProxy(const ProxyPayload& report) override
    {
        // The curse is queued ahead of the damage, the reverse of the primary ability. The damage
        // does not depend on the curse: a target that escapes the curse is still hurt.
        Queue().TryStatusEffect(report.targetActor,
                                std::make_shared<CurseStatusEffect>(Stat(Xml().curseHealingReductionData)),
                                Xml().curseTurnDuration, Stat(Xml().curseAccuracyData));
        Queue().DealDamage({report.targetActor}, Damage::Type::Effect, Stat(Xml().damageData));
    }
};

REGISTER_ABILITY(PunkRockSecondaryTriggered);

} // namespace glimmets
