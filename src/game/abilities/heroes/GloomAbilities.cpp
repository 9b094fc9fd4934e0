// Gloom strips buffs, sends hits back, and denies ground to the enemy.
#include "game/abilities/actions/OnHitEffectActions.h"
#include "game/abilities/bases/LeaderAbility.h"
#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/shared/AllyBlast.h"
#include "game/abilities/shared/EventPassives.h"
#include "game/abilities/shared/ShieldBreakPassive.h"
#include "game/abilities/spawned/AuraConstructs.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/status/ProtectiveStatusEffects.h"

namespace glimmets
{

// His passives act on hits, and his triggered abilities hand their work to other actors. The blast
// reports each actor through OnProxy(), which tries to give it the reflecting buff, and the area
// of denial is created with its damage and duration and then acts by itself. The secondary passive
// has no code of its own and takes its behaviour from the shared shield-break classes.
class GloomLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    LeveledStat resistUpPercentData;

private:
    void Map(const XmlFields& xml) override
    {
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("ResistBuffPercent", resistUpPercentData);
    }
};

class GloomLeaderDataComponent : public LeaderAbilityDataComponent<GloomLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().resistUpPercentData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().resistUpPercentData)}; }
};

// The team resists more effects.
class GloomLeaderAbility : public StatModifierLeaderAbilityBehaviourBase<GloomLeaderDataComponent>
{
    void BuildModifiers() override
    {
        // The percentage mode matches the Percent() texts, so a stat of 0.15 is shown and applied
        // as 15 percent.
        AddStatModifier(StatType::StatResistance, Stat(Xml().resistUpPercentData), Mode::AddedPercentage);
    }
};

REGISTER_ABILITY(GloomLeader);

class GloomPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat systemShockAccuracyData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("SystemShockAccuracy", systemShockAccuracyData);
    }
};

class GloomPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<GloomPrimaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().systemShockAccuracyData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().systemShockAccuracyData)}; }
};

// His ordinary hits may end an enemy's buffs.
class GloomPrimaryPassiveAbility : public OnHitPassiveAbilityBase<GloomPrimaryPassiveDataComponent>
{
    // Both tests must pass before anything is queued: the one hit must be an enemy, and the hit
    // must come from his default ability. Damage from his other abilities strips no buffs.
    void OnDamageDealt(const DamageResult& hit) override
    {
        if (ActorUtils::IsActorAnEnemyOf(MyActor(), hit.target) && IsByDefaultAbility(hit))
            Queue().Add<SystemShockAction>(hit.target, Stat(Xml().systemShockAccuracyData));
    }
};

REGISTER_ABILITY(GloomPrimaryPassive);

class GloomPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // Shared by the dependency list and BlastTag(), so the actor that is declared is also the one
    // the blast asks for.
    static constexpr const char* BlastActorTag = "gloomBlast";

    int reflectionDuration = 0;
    // How much of the damage is sent back, as a share. How often that happens is a separate stat.
    LeveledStat damageReflectionPercentData;
    // Used twice in OnProxy(), so raising it makes the buff both land and reflect more often.
    LeveledStat damageReflectionChanceData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("reflectionDuration", reflectionDuration);
        xml.Child("DamageReflectionPercent", damageReflectionPercentData);
        xml.Child("DamageReflectionAccuracy", damageReflectionChanceData);
    }

    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(BlastActorTag); }
};

class GloomPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<GloomPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        // Only the share and the duration are shown; the chance has no place in these texts.
        return {Percent(Xml().damageReflectionPercentData), std::to_string(Xml().reflectionDuration)};
    }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().damageReflectionPercentData)}; }
};

// A blast that lets his side reflect damage. One chance decides both whether the buff lands and how often it reflects.
class GloomPrimaryTriggeredAbility : public AllyBlastAbilityBase<GloomPrimaryTriggeredDataComponent>
{
    std::string BlastTag() const override { return Xml().BlastActorTag; }

    // Runs once for each reported actor and makes a new effect each time, so two allies never
    // share one buff object.
    void OnProxy(const ProxyPayload& report) override
    {
        const StatPackage chance = Stat(Xml().damageReflectionChanceData);
        // The two uses of chance are separate tests. At 0.5, half of the tries give the buff, and
        // an ally who has it reflects about half of the hits, so about a quarter across all tries.
        Queue().TryStatusEffect(
            report.targetActor,
            std::make_shared<ReflectStatusEffect>(ID(), chance, Stat(Xml().damageReflectionPercentData)),
            Xml().reflectionDuration, chance);
    }
};

REGISTER_ABILITY(GloomPrimaryTriggered);

// Adds no fields. It gives this ability an attribute set type of its own, which the data component
// below takes as its template argument.
class GloomSecondaryPassiveAttributeSet : public ShieldBreakPassiveAttributeSet
{
};

// Empty too: the texts come from the shared base, so a change there reaches every ability built on
// it.
class GloomSecondaryPassiveDataComponent : public ShieldBreakPassiveDataComponent<GloomSecondaryPassiveAttributeSet>
{
};

// His hits on shielded enemies deal more.
class GloomSecondaryPassiveAbility : public ShieldBreakPassiveAbilityBase<GloomSecondaryPassiveDataComponent>
{
};

REGISTER_ABILITY(GloomSecondaryPassive);

class GloomSecondaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // Has to stay the same for the dependency list, the precache list and the creation in
    // ExecuteAbility(), so all three read it from here.
    static constexpr const char* AreaOfDenialTag = "areaOfDenial";

    // How many turns the area lasts. It is a plain int, so levels raise the damage but not the
    // duration.
    int turnDuration = 0;
    LeveledStat damageData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("turnDuration", turnDuration);
        xml.Child("Damage", damageData);
    }

    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(AreaOfDenialTag); }
};

class GloomSecondaryTriggeredDataComponent : public TriggeredAbilityDataComponent<GloomSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override { return {Whole(Xml().damageData), std::to_string(Xml().turnDuration)}; }
    Texts UpgradeValues(int level) const override { return {WholeGain(level, Xml().damageData)}; }
};

// Leaves an area that hurts the enemies who enter it.
class GloomSecondaryTriggeredAbility : public TriggeredAbilityBehaviourBase<GloomSecondaryTriggeredDataComponent>
{
    // A path written as text, so a renamed prefab will not show up as a compile error.
    std::vector<std::string> GetByproductAssets() const override { return {"FX/Spawned/p_fx_scorchedEarth.prefab"}; }

    std::vector<Precache> ActorsToPrecache() const override
    {
        return {{1, Xml().AreaOfDenialTag, ActorCategory::Construct}};
    }

    // Creates the area and deals no damage itself. Later changes to what the area does belong in
    // the construct, not here.
    void ExecuteAbility() override
    {
        // The arguments go by position: owner, place, turns, damage, then the targeting range as
        // the size. This is a local object, so the area must not keep a reference to it after this
        // method returns.
        const AreaOfDenialConfiguration area(MyActor(), TargetPosition(), Xml().turnDuration, Stat(Xml().damageData),
                                             Targeting().maxRange);
        ActorManager::Instance().GetNewActor(Xml().AreaOfDenialTag, ActorCategory::Construct, area);
    }
};

REGISTER_ABILITY(GloomSecondaryTriggered);

} // namespace glimmets
