// Zadezozi lives by critical hits: each one sharpens the next, and out of his smoke they are certain.
#include "game/abilities/actions/SpawnActions.h"
#include "game/abilities/actions/UtilityActions.h"
#include "game/abilities/bases/LeaderAbility.h"
#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/reactions/DamageBonusReactions.h"
#include "game/abilities/shared/AmplifyingVolley.h"
#include "game/abilities/shared/AnimationProgress.h"
#include "game/abilities/shared/EventPassives.h"
#include "game/abilities/shared/HealthCost.h"
#include "game/abilities/shared/RelayVolley.h"
#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/status/StatModifierStatusEffects.h"
#include "game/actors/status/StatusEffectActions.h"

namespace glimmets
{

// Leader: critical chance for the team.
class ZadezoziLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    LeveledStat critChanceBuffData;

private:
    void Map(const XmlFields& xml) override
    {
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("CritChanceBuff", critChanceBuffData);
    }
};

class ZadezoziLeaderDataComponent : public LeaderAbilityDataComponent<ZadezoziLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().critChanceBuffData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().critChanceBuffData)}; }
};

class ZadezoziLeaderAbility : public StatModifierLeaderAbilityBehaviourBase<ZadezoziLeaderDataComponent>
{
    void BuildModifiers() override
    {
        AddStatModifier(StatType::StatCritChance, Stat(Xml().critChanceBuffData), Mode::Flat);
    }
};

REGISTER_ABILITY(ZadezoziLeader);

// Primary passive: each critical hit costs health and adds a stack of critical chance and damage, until a system shock.
class ZadezoziPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    int maxStacks = 0;
    LeveledStat healthCostPerStackData;
    LeveledStat critChancePerStackData;
    LeveledStat critDamagePerStackData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Required("maxStacks", maxStacks);
        xml.Child("HealthCostPerStack", healthCostPerStackData);
        xml.Child("CritChancePerStack", critChancePerStackData);
        xml.Child("CritDamagePerStack", critDamagePerStackData);
    }
};

class ZadezoziPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<ZadezoziPrimaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Percent(Xml().critDamagePerStackData), Whole(Xml().healthCostPerStackData),
                Percent(Xml().critChancePerStackData)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {PercentGain(level, Xml().critDamagePerStackData), WholeGain(level, Xml().healthCostPerStackData)};
    }
};

class ZadezoziPrimaryPassiveAbility : public OnHitPassiveAbilityBase<ZadezoziPrimaryPassiveDataComponent>
{
    struct CritStack
    {
        std::shared_ptr<StatModifier> critChanceMod;
        std::shared_ptr<StatModifier> critDamageMod;
    };

    AbilityConstraints ApplicableAbilities() const override { return AbilityConstraints::All; }

    void SubscribeToExecuteEvents() override
    {
        OnHitPassiveAbility::SubscribeToExecuteEvents();
        SubscribeToDirectEvent<ActorEvents::OnHitEffectReceived>();
    }

    void OnExecute(const ActorEvent& event) override
    {
        OnHitPassiveAbility::OnExecute(event);
        if (event.Is<ActorEvents::OnHitEffectReceived>() &&
            event.As<OnHitEffectPayload>().effectType == OnHitEffect::SystemShock)
            ClearStacks();
    }

    void OnDamageDealt(const DamageResult& hit) override
    {
        if (hit.CriticalHit() && std::ssize(critStacks) < Xml().maxStacks && hit.DamageSource() != ID())
            AddStack();
    }

    void OnShutdown() override
    {
        OnHitPassiveAbility::OnShutdown();
        ClearStacks();
    }

    void AddStack()
    {
        const CritStack& stack = critStacks.emplace_back(
            std::make_shared<ModStatAdditive>(StatType::StatCritChance, Value(Xml().critChancePerStackData)),
            std::make_shared<ModStatAdditive>(StatType::StatCritMultiplier, Value(Xml().critDamagePerStackData)));
        DataSet().StatData().AddModifier(stack.critChanceMod);
        DataSet().StatData().AddModifier(stack.critDamageMod);
        PayHealth(*this, Value(Xml().healthCostPerStackData), Damage::Type::True);
    }

    void ClearStacks()
    {
        for (const CritStack& stack : std::exchange(critStacks, {}))
        {
            DataSet().StatData().RemoveModifier(stack.critChanceMod);
            DataSet().StatData().RemoveModifier(stack.critDamageMod);
        }
    }

    std::vector<CritStack> critStacks;
};

REGISTER_ABILITY(ZadezoziPrimaryPassive);

// Primary triggered: he vanishes in smoke, lands a critical hit on each target, and comes back in a second puff.
// The relays' reports move it from one state to the next.
class ZadezoziPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    static constexpr const char* AttackRelayTag = "waterZadezozi";
    static constexpr const char* SmokeRelayTag = "smokeBomb";

    LeveledStat critDamageBonusData;

private:
    void CollectActorDependencies(ActorTagSet& actorTags) const override
    {
        actorTags.insert({AttackRelayTag, SmokeRelayTag});
    }
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Child("CritDamageBonus", critDamageBonusData);
    }
};

class ZadezoziPrimaryTriggeredDataComponent
    : public TriggeredAbilityDataComponent<ZadezoziPrimaryTriggeredAttributeSet>,
      public IVanishingData
{
public:
    bool DoneHiding() const override { return doneHiding; }
    void SetDoneHiding(bool done) { doneHiding = done; }

private:
    Texts DescriptionValues() const override { return {Percent(Xml().critDamageBonusData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().critDamageBonusData)}; }

    bool doneHiding = false;
};

class ZadezoziPrimaryTriggeredAbility : public TriggeredAbilityBehaviourBase<ZadezoziPrimaryTriggeredDataComponent>
{
    enum class State
    {
        Start,
        Hide,
        Attack,
        Reveal
    };

    std::vector<Precache> ActorsToPrecache() const override
    {
        return {{1, Xml().SmokeRelayTag, ActorCategory::AnimationRelay},
                {Targeting().maxTargets, Xml().AttackRelayTag, ActorCategory::AnimationRelay}};
    }

    void OnAbilityStart() override
    {
        state = State::Start;
        DataSet().SetDoneHiding(false);
    }

    void ExecuteAbility() override
    {
        state = State::Hide;
        smokeBombLocation = Position();
        PlaySmokeVFX();
    }

    void OnProxy(const ProxyPayload& report) override
    {
        if (state == State::Hide)
            OnHide();
        else if (state == State::Attack)
            OnAttack(report.targetActor);
        else if (state == State::Reveal)
            OnReappear();
    }

    void OnHide()
    {
        ActorUtils::SetActorVisible(MyActor(), false);
        state = State::Attack;
        remainingTargets = SelectedTargets().size();
        QueueRelayVolley(*this, Xml().AttackRelayTag, SelectedTargets(), RelayFacing::Random);
        if (remainingTargets == 0)
            StartReveal();
    }

    void OnAttack(const Handle<Actor>& target)
    {
        ActionBase& strike = DamageTarget(target);
        if (--remainingTargets == 0)
            Actions().SetActionDependency(StartReveal(), strike);
    }

    ActionBase& StartReveal()
    {
        state = State::Reveal;
        return PlaySmokeVFX();
    }

    void OnReappear()
    {
        ActorUtils::SetActorVisible(MyActor(), true);
        DataSet().SetDoneHiding(true);
    }

    ActionBase& PlaySmokeVFX()
    {
        auto& smoke = Queue().Add<CreateAnimationRelayAction>(MyActor(), Xml().SmokeRelayTag,
                                                              TriggerType_Action::ExecuteAbility, smokeBombLocation);
        Actions().DelayBeforeActionExecute(smoke, DelayBetweenAttacks);
        return smoke;
    }

    // His ordinary hit, between putting on and taking off what makes it critical.
    ActionBase& DamageTarget(const Handle<Actor>& target)
    {
        const StatModifiers boosts{critChanceMod, std::make_shared<ModStatAdditive>(StatType::StatCritMultiplier,
                                                                                    Value(Xml().critDamageBonusData))};
        const auto& smack = MyActor()->Data().Get<AbilityInventoryDataComponent>().DefaultAbilityData();
        ActionBase& strike = Queue().DealDamage({target}, Damage::Type::Physical, smack->DamageAbilityStat());
        for (const auto& boost : boosts)
        {
            Actions().SetActionDependency(strike, Queue().Add<AddStatModifierAction>(MyActor(), boost));
            auto& removal = Queue().Add<RemoveStatModifierAction>();
            removal.actorToModify = MyActor();
            removal.modifier = boost;
            Actions().SetActionDependency(removal, strike);
        }
        return strike;
    }

    std::shared_ptr<StatModifier> critChanceMod = std::make_shared<ModStatAdditive>(StatType::StatCritChance, 1.0f);
    size_t remainingTargets = 0;
    Vector3 smokeBombLocation;
    State state = State::Start;
};

REGISTER_ABILITY(ZadezoziPrimaryTriggered);

// Secondary passive: more damage from behind.
class ZadezoziSecondaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat bonusDamage;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("BonusDamageFlat", bonusDamage);
    }
};

class ZadezoziSecondaryPassiveDataComponent : public PassiveAbilityDataComponent<ZadezoziSecondaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Whole(Xml().bonusDamage)}; }
    Texts UpgradeValues(int level) const override { return {WholeGain(level, Xml().bonusDamage)}; }
};

class ZadezoziSecondaryPassiveAbility : public PassiveAbilityBase<ZadezoziSecondaryPassiveDataComponent>
{
    void BuildReactions() override { AddReaction<BackstabReaction>(Stat(Xml().bonusDamage), DamageModType::Additive); }
};

REGISTER_ABILITY(ZadezoziSecondaryPassive);

// Secondary triggered: a storm of stars round each target, which may leave it open to more damage.
class ZadezoziSecondaryTriggeredAttributeSet : public AmplifyingVolleyAttributeSet
{
public:
    static constexpr const char* TargetBeamActorTag = "shurikenStorm";

private:
    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(TargetBeamActorTag); }
};

class ZadezoziSecondaryTriggeredDataComponent
    : public AmplifyingVolleyDataComponent<ZadezoziSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Whole(Xml().damageData), Percent(Xml().damageAmplificationAccuracyData), AmplificationText(),
                std::to_string(Xml().damageAmplificationDuration)};
    }
};

class ZadezoziSecondaryTriggeredAbility : public AmplifyingVolleyAbilityBase<ZadezoziSecondaryTriggeredDataComponent>
{
    std::string RelayTag() const override { return Xml().TargetBeamActorTag; }
};

REGISTER_ABILITY(ZadezoziSecondaryTriggered);

} // namespace glimmets
