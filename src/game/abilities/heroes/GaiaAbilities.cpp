// Gaia heals and cleanses her side.
#include "game/abilities/bases/LeaderAbility.h"
#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/shared/AllyBlast.h"
#include "game/abilities/shared/EventPassives.h"
#include "game/abilities/spawned/AuraConstructs.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/creation/ActorManager.h"

namespace glimmets
{

// Her abilities differ in what sets them off. The leader and primary passive only declare stat
// modifiers, the secondary passive heals on contact, the blast heals from OnProxy(), and the well
// is a separate actor that gets its numbers when it is created. Each has an attribute set for the
// XML numbers, a data component for the texts and an ability class that reads both through the
// shared bases.
class GaiaLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    LeveledStat maxHealthBuffData;

private:
    void Map(const XmlFields& xml) override
    {
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("MaxHealthIncrease", maxHealthBuffData);
    }
};

class GaiaLeaderDataComponent : public LeaderAbilityDataComponent<GaiaLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Whole(Xml().maxHealthBuffData)}; }
    Texts UpgradeValues(int level) const override { return {WholeGain(level, Xml().maxHealthBuffData)}; }
};

// In the campaign, the team has more health.
class GaiaLeaderAbility : public StatModifierLeaderAbilityBehaviourBase<GaiaLeaderDataComponent>
{
    // Limits the bonus to the campaign; BuildModifiers() itself makes no check of the mode.
    GameModeConstraints ApplicableGameModes() const override { return GameModeConstraints::Campaign; }
    // A flat amount of health, which is why the texts use Whole() and not Percent(): a value of
    // 200 adds 200 points, whatever the unit's base health.
    void BuildModifiers() override { AddStatModifier(StatType::StatHP, Stat(Xml().maxHealthBuffData), Mode::Flat); }
};

REGISTER_ABILITY(GaiaLeader);

class GaiaPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat defenseBuffData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("FlatDefenseBuff", defenseBuffData);
    }
};

class GaiaPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<GaiaPrimaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Whole(Xml().defenseBuffData)}; }
    Texts UpgradeValues(int level) const override { return {WholeGain(level, Xml().defenseBuffData)}; }
};

// She has more defence.
class GaiaPrimaryPassiveAbility : public StatModifierPassiveAbilityBase<GaiaPrimaryPassiveDataComponent>
{
    // Flat as well, so the stat holds points of defence and not a share of it.
    void BuildModifiers() override { AddStatModifier(StatType::StatDefense, Stat(Xml().defenseBuffData), Mode::Flat); }
};

REGISTER_ABILITY(GaiaPrimaryPassive);

class GaiaPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // Names the blast actor both for the dependency list and for BlastTag(), so the two cannot
    // drift apart.
    static constexpr const char* BlastActorTag = "gaiaBlast";

    LeveledStat healData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Child("Heal", healData);
    }

    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(BlastActorTag); }
};

class GaiaPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<GaiaPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override { return {Whole(Xml().healData)}; }
    Texts UpgradeValues(int level) const override { return {WholeGain(level, Xml().healData)}; }
};

// A blast that heals her side.
class GaiaPrimaryTriggeredAbility : public AllyBlastAbilityBase<GaiaPrimaryTriggeredDataComponent>
{
    // The base class asks for the actor to use through this method. The healing itself is in
    // OnProxy().
    std::string BlastTag() const override { return Xml().BlastActorTag; }

    // Heals the one actor named in the report, so an ally's healing waits for its own report.
    // There is no test of sides here: the choice of actors is left to the blast.
    void OnProxy(const ProxyPayload& report) override
    {
        Queue().Heal(report.targetActor, Stat(Xml().healData));
        Queue().PlayVfxOn(report.targetActor, VFXTagAbility::CastTarget, VFXAbilitySlot::PrimaryTriggered);
    }
};

REGISTER_ABILITY(GaiaPrimaryTriggered);

class GaiaSecondaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat healData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("Heal", healData);
    }
};

class GaiaSecondaryPassiveDataComponent : public PassiveAbilityDataComponent<GaiaSecondaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Whole(Xml().healData)}; }
    Texts UpgradeValues(int level) const override { return {WholeGain(level, Xml().healData)}; }
};

// Each touch of an ally heals it.
class GaiaSecondaryPassiveAbility : public OnContactPassiveAbilityBase<GaiaSecondaryPassiveDataComponent>
{
    // Contacts with enemies or objects come here too, so the ally test decides who is healed. No
    // count or cooldown is kept, and each contact with an ally queues another heal.
    void OnContact(const Handle<Actor>& other) override
    {
        if (ActorUtils::IsActorAnAllyOf(MyActor(), other))
            Queue().Heal(other, Stat(Xml().healData));
    }
};

REGISTER_ABILITY(GaiaSecondaryPassive);

class GaiaSecondaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // Used for the dependency list, the precache list and the creation of the well. All three need
    // the same tag, or a different actor would be prepared from the one created.
    static constexpr const char* PurifyWellActorTag = "purifyWell";

    // In turns, and the same at every level, so UpgradeValues() leaves it out.
    int wellTurnDuration = 0;
    LeveledStat healingData;
    LeveledStat purifyChanceData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("wellTurnDuration", wellTurnDuration);
        xml.Child("Healing", healingData);
        xml.Child("PurifyChance", purifyChanceData);
    }

    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(PurifyWellActorTag); }
};

class GaiaSecondaryTriggeredDataComponent : public TriggeredAbilityDataComponent<GaiaSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Whole(Xml().healingData), Percent(Xml().purifyChanceData), std::to_string(Xml().wellTurnDuration)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {WholeGain(level, Xml().healingData), PercentGain(level, Xml().purifyChanceData)};
    }
};

// Leaves a well that heals and purifies the allies who pass through it.
class GaiaSecondaryTriggeredAbility : public TriggeredAbilityBehaviourBase<GaiaSecondaryTriggeredDataComponent>
{
    // The path is plain text that the compiler cannot check, so moving or renaming the prefab
    // means changing it here too.
    std::vector<std::string> GetByproductAssets() const override { return {"FX/Spawned/p_fx_aura_purify.prefab"}; }

    std::vector<Precache> ActorsToPrecache() const override
    {
        return {{1, Xml().PurifyWellActorTag, ActorCategory::Construct}};
    }

    // Only sets up the well. Nothing is queued and no ally is healed here; the healing and
    // cleansing are left to the new actor.
    void ExecuteAbility() override
    {
        // Carries all that the well is told: its owner, place, duration, healing, purify chance
        // and size, which is the targeting range. It is a local, so anything the well needs later
        // must be held by value and not by reference to this object.
        const PurifyWellConfiguration well(MyActor(), TargetPosition(), Xml().wellTurnDuration, Stat(Xml().healingData),
                                           Stat(Xml().purifyChanceData), Targeting().maxRange);
        ActorManager::Instance().GetNewActor(Xml().PurifyWellActorTag, ActorCategory::Construct, well);
    }
};

REGISTER_ABILITY(GaiaSecondaryTriggered);

} // namespace glimmets
