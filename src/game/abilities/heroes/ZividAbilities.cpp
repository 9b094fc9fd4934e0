// Zivid looks after the team's shooters, swipes buffs with her shots, and drops bombs. She has no secondary abilities.
#include "game/abilities/actions/OnHitEffectActions.h"
#include "game/abilities/bases/LeaderAbility.h"
#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/status/ControlStatusEffects.h"

namespace glimmets
{

// Leader: more health for strafers and blasters, who start with all of it.
class ZividLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    LeveledStat healthPercentData;

private:
    void Map(const XmlFields& xml) override
    {
        // The base mapping goes first because it fills in the shared fields. Without it the id
        // would stay empty, and text keys such as NameKey would shrink to their bare suffix.
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("HealthPercent", healthPercentData);
    }
};

class ZividLeaderDataComponent : public LeaderAbilityDataComponent<ZividLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().healthPercentData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().healthPercentData)}; }
};

class ZividLeaderAbility : public StatModifierLeaderAbilityBehaviourBase<ZividLeaderDataComponent>
{
    TypeConstraints ApplicableTypes() const override { return TypeConstraints::Strafer | TypeConstraints::Blaster; }
    void BuildModifiers() override
    {
        AddStatModifier(StatType::StatHP, Stat(Xml().healthPercentData), Mode::AddedPercentage);
    }

    // Runs the base step before the health reset, because the reset has to start from health that
    // already holds the bonus. In the other order teammates would begin at their old amount. The
    // loop resets each teammate in the list, not just the types that gain health.
    void ApplyToTeam(const ActorList& teammates) override
    {
        StatModifierLeaderAbility::ApplyToTeam(teammates);
        for (const Handle<Actor>& teammate : teammates)
            teammate->Data().Get<HealthDataComponent>().ResetHealth();
    }
};

// The macro pastes this stem onto AttributeSet, DataComponent and Ability, so the three classes
// above must share it. The ability's registered name is also the key of its saved level, so
// renaming the class cuts the link to levels saved earlier.
REGISTER_ABILITY(ZividLeader);

// Primary passive: her shots may steal a buff.
class ZividPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat hijackBuffAccuracyData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("HijackBuffAccuracy", hijackBuffAccuracyData);
    }
};

class ZividPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<ZividPrimaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().hijackBuffAccuracyData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().hijackBuffAccuracyData)}; }
};

class ZividPrimaryPassiveAbility : public PassiveAbilityBase<ZividPrimaryPassiveDataComponent>
{
    void OnProxy(const ProxyPayload& report) override
    {
        // Both tests must hold. The first drops reports that don't come from a projectile, such as
        // those of an AnimationRelay, the category her bombs are precached under; the second drops
        // hits on anyone who isn't an enemy. The accuracy goes along with the action, so no chance
        // is rolled here.
        if (report.originCategory == ActorCategory::Projectile &&
            ActorUtils::IsActorAnEnemyOf(MyActor(), report.targetActor))
            Queue().Add<HijackBuffAction>(report.targetActor, Stat(Xml().hijackBuffAccuracyData));
    }
};

REGISTER_ABILITY(ZividPrimaryPassive);

// Primary triggered: a bomb on each target, which may stun it.
class ZividPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // Dependency collection, precaching and spawning all use this one tag, so they can't drift
    // apart when it changes.
    static constexpr const char* BombActorTag = "bombshell";

    // A plain number, so the stun lasts equally long at every ability level, while damage and
    // accuracy are levelled values.
    int stunTurnDuration = 0;
    LeveledStat damageData;
    LeveledStat stunAccuracyData;

private:
    // The bomb's tag stands in code and not in the mapped fields, so the set has to report this
    // dependency itself.
    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(BombActorTag); }
    void Map(const XmlFields& xml) override
    {
        // Throws if targeting data is absent, so a set that gets past this call has what
        // Targeting() needs further down.
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("stunTurnDuration", stunTurnDuration);
        xml.Child("Damage", damageData);
        xml.Child("StunAccuracy", stunAccuracyData);
    }
};

class ZividPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<ZividPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Whole(Xml().damageData), Percent(Xml().stunAccuracyData), std::to_string(Xml().stunTurnDuration)};
    }
    Texts UpgradeValues(int level) const override { return {WholeGain(level, Xml().damageData)}; }
};

class ZividPrimaryTriggeredAbility : public TriggeredAbilityBehaviourBase<ZividPrimaryTriggeredDataComponent>
{
    std::vector<Precache> ActorsToPrecache() const override
    {
        // The count follows the one bomb per selected target in OnAbilityStart: with maxTargets at
        // 3, three are asked for.
        return {{Targeting().maxTargets, Xml().BombActorTag, ActorCategory::AnimationRelay}};
    }

    // Only sends out the bombs. Damage and stun wait until a proxy report reaches OnProxy, which
    // acts on the single target named in that report.
    void OnAbilityStart() override
    {
        for (const Handle<Actor>& target : SelectedTargets())
            Queue().SpawnRelay(Xml().BombActorTag, target);
    }

    void OnProxy(const ProxyPayload& report) override
    {
        Queue().DealDamage({report.targetActor}, Damage::Type::Physical, Stat(Xml().damageData));
        // The attempt is queued whatever the damage does, and behind it. Each report makes a new
        // effect object, so two stunned targets never share one.
        Queue().TryStatusEffect(report.targetActor, std::make_shared<StunStatusEffect>(), Xml().stunTurnDuration,
                                Stat(Xml().stunAccuracyData));
    }
};

REGISTER_ABILITY(ZividPrimaryTriggered);

} // namespace glimmets
