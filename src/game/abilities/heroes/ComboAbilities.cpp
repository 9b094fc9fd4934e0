// Combo hits harder with each link in a chain of hits.
#include "game/abilities/bases/LeaderAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/shared/EventPassives.h"
#include "game/abilities/shared/RelayVolley.h"
#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/physics/PhysicsDataComponent.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/status/HealthStatusEffects.h"
#include "game/actors/status/StatusEffectData.h"
#include "game/data/Database.h"
#include "game/foundation/MathUtil.h"
#include "game/foundation/helpers/ListSort.h"

namespace glimmets
{

namespace
{

// It grows with the number of earlier hits, and shows in front of the actor and above it.
ActionBase& PlayComboVFX(const ActionQueue& queue, const Handle<Actor>& actor, int count, float clearance)
{
    using enum VFXTagGlobal;
    // Ordered from the shortest chain to the longest, since the position in the array is the chain
    // length less one. A further size can be added at the end without touching the lookup, which
    // takes its limit from the array.
    constexpr std::array sizes = {ComboSmall, ComboMedium, ComboLarge, ComboExtraLarge};
    // Zero must be caught first, because subtracting one from an unsigned zero would wrap to a
    // huge index. After that a count of 1 gives index 0, 4 gives index 3, and 7 is cut to 4 and
    // also gives index 3, so long chains stay at the largest size.
    PlayVFXAction& effect = count == 0 ? queue.PlayVfxAt(actor, VFXTagActor::Smack)
                                       : queue.PlayVfxAt(actor, sizes[std::min<size_t>(count, sizes.size()) - 1]);
    // Measured from the collider's radius so that the effect clears large and small actors alike.
    // With a radius of 1.5 and a clearance of 0.5 it sits 2 up and 2 forward.
    const float offset = actor->Data().Get<PhysicsDataComponent>().Xml().colliderRadius + clearance;
    effect.adoptTargetScale = true;
    effect.positionOffset = {0, offset, offset};
    // Handed back by reference so that the caller can still tie the queued effect to another
    // action, as StrikeEnemy does.
    return effect;
}

} // namespace

class ComboLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    LeveledStat attackBuffFlatData;

private:
    void Map(const XmlFields& xml) override
    {
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("AttackBuffFlat", attackBuffFlatData);
    }
};

class ComboLeaderDataComponent : public LeaderAbilityDataComponent<ComboLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Whole(Xml().attackBuffFlatData)}; }
    Texts UpgradeValues(int level) const override { return {WholeGain(level, Xml().attackBuffFlatData)}; }
};

// The team gains attack.
class ComboLeaderAbility : public StatModifierLeaderAbilityBehaviourBase<ComboLeaderDataComponent>
{
    void BuildModifiers() override
    {
        // Flat mode adds the value as it stands, which is why the texts above show it as a whole
        // number.
        AddStatModifier(StatType::StatPhysicalDamage, Stat(Xml().attackBuffFlatData), Mode::Flat);
    }
};

REGISTER_ABILITY(ComboLeader);

class ComboPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat comboBonusMultiplierData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("ComboBonusMultiplier", comboBonusMultiplierData);
    }
};

class ComboPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<ComboPrimaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().comboBonusMultiplierData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().comboBonusMultiplierData)}; }
};

// Each smack of a turn is stronger than the one before.
class ComboPrimaryPassiveAbility : public OnHitPassiveAbilityBase<ComboPrimaryPassiveDataComponent>
{
    void OnInitialize() override
    {
        OnHitPassiveAbility::OnInitialize();
        // An ability that is initialised again must not carry on the chain from its earlier use.
        comboCount = 0;
        // The default ability forgets its providers when the hero is discarded.
        MyActor()->Data().Get<AbilityInventoryDataComponent>().DefaultAbilityData()->AddExternalDamageModifierProvider(
            {this, &ComboPrimaryPassiveAbility::ComboDamageModifierProvider});
    }

    void SubscribeToExecuteEvents() override
    {
        // The base's own subscriptions must stay in place beside the one for the end of the turn.
        OnHitPassiveAbility::SubscribeToExecuteEvents();
        SubscribeToDirectEvent<ActorEvents::ActorTurnEnd>();
    }

    void OnExecute(const ActorEvent& event) override
    {
        // The base sees every event first, the end of the turn included, and the reset comes after
        // it.
        OnHitPassiveAbility::OnExecute(event);
        if (event.Is<ActorEvents::ActorTurnEnd>())
            comboCount = 0;
    }

    void OnDamageDealt(const DamageResult& hit) override
    {
        // The count goes up after its old value has been passed on, so the effect shows the number
        // of earlier hits. The first smack passes 0 and gets the plain smack effect, and the
        // second passes 1 and gets the small combo. Hits by his other abilities neither show an
        // effect nor lengthen the chain.
        if (IsByDefaultAbility(hit))
            PlayComboVFX(Queue(), MyActor(), comboCount++, 0);
    }

    // Asked for a modifier by the default ability, it builds a new one from the count at that
    // moment. A modifier kept from an earlier call would hold an old count. The first smack of a
    // turn is given a count of 0, because OnDamageDealt raises it only once damage has been dealt.
    CombatModifier ComboDamageModifierProvider()
    {
        return std::make_shared<ComboMultiplierModifier>(Value(Xml().comboBonusMultiplierData), comboCount);
    }

    // Hits dealt by the default ability since the last turn end. The damage provider and the
    // effect both read it, so the two agree on the length of the chain.
    int comboCount = 0;
};

REGISTER_ABILITY(ComboPrimaryPassive);

class ComboPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // One number for all levels, unlike the levelled multiplier of the primary passive. Only the
    // damage grows here, and so only the damage appears in the texts.
    float comboBonusMultiplier = 0;
    float knockBackForce = 0;
    LeveledStat damageData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("comboBonusMultiplier", comboBonusMultiplier);
        xml.Required("knockBackForce", knockBackForce);
        xml.Child("Damage", damageData);
    }
};

class ComboPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<ComboPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override { return {Whole(Xml().damageData)}; }
    Texts UpgradeValues(int level) const override { return {WholeGain(level, Xml().damageData)}; }
};

// Strikes everything round him in one sweep, each enemy harder than the last.
class ComboPrimaryTriggeredAbility : public TriggeredAbilityBehaviourBase<ComboPrimaryTriggeredDataComponent>
{
    void ExecuteAbility() override
    {
        // Enemies go into the list first and destructibles after them, so the front is an enemy
        // whenever there is one in range.
        ActorList targets = ActorUtils::GetEnemiesWithinRangeUsingPhysics(MyActor(), Targeting().maxRange);
        std::ranges::copy(ActorUtils::GetDestructiblesWithinRangeUsingPhysics(Position(), Targeting().maxRange),
                          std::back_inserter(targets));
        // The next step reads the front of the list, which an empty list does not have.
        if (targets.empty())
            return;
        // He turns before the list is sorted, while the front still follows the order of
        // collection. Sorted first, the list could put a destructible at the front and have him
        // face that instead.
        ActorUtils::LookAtWithConstrainedY(MyActor(), targets.front()->GetTransform().Position());
        SortRadially(targets);

        // Counts enemies only, while i counts every target. For an enemy, a crate and another
        // enemy, the delays are 0, 1 and 2 steps, but the enemies are struck with counts 0 and 1,
        // so the crate takes up time without adding to the combo.
        int enemiesStruck = 0;
        for (size_t i = 0; i < targets.size(); ++i)
        {
            // Obstacles take true damage with no combo modifier, knockback or combo effect. Only
            // the chosen branch is evaluated, so an obstacle leaves enemiesStruck as it was.
            ActionBase& hit = targets[i]->Category() == ActorCategory::Obstacle
                                  ? Queue().DealDamage({targets[i]}, Damage::Type::True, Stat(Xml().damageData))
                                  : StrikeEnemy(targets[i], enemiesStruck++);
            // The delay is put on the hit alone. Knockback and effect follow because StrikeEnemy
            // makes them depend on that hit.
            Actions().DelayBeforeActionExecute(hit, static_cast<float>(i) * DelayBetweenAttacks);
        }
    }
    // The comparison goes round in a circle, which std::sort must not be given.
    void SortRadially(ActorList& targets) const
    {
        // Angles are taken between directions as seen from the hero, so how far away a target
        // stands does not matter.
        const auto offset = [this](const Handle<Actor>& actor) {
            return actor->GetTransform().Position() - Position();
        };
        // The comparison yields a signed number, not a yes or no. An angle of 30 gives -30 and one
        // of -30 gives 30, with fractions rounded up. With targets at 0, 120 and 240 degrees, each
        // comes before the next all the way round and none is truly first, so the sweep may start
        // at a different target when the input order changes.
        ListSortByComparison(targets, [&](const Handle<Actor>& lhs, const Handle<Actor>& rhs) {
            return std::ceil(-MathUtil::AngleBetweenVectors(offset(lhs), offset(rhs), Vector3::up));
        });
    }

    ActionBase& StrikeEnemy(const Handle<Actor>& enemy, int count)
    {
        // The action is already queued here, and the reference lets the modifier and the
        // dependencies be attached to it afterwards.
        ApplyDamageAction& hit = Queue().DealDamage({enemy}, Damage::Type::Physical, Stat(Xml().damageData));
        // The count is the number of enemies struck earlier in this sweep, so the first one gets
        // 0. It has nothing to do with the comboCount of the primary passive.
        hit.AddModifier(std::make_shared<ComboMultiplierModifier>(Xml().comboBonusMultiplier, count));
        // Both the push and the effect must hang on the hit. Without that they would not share the
        // delay that ExecuteAbility gives it, and an enemy could fly off before being struck.
        Actions().SetActionDependency(Queue().KnockBack(enemy, Position(), Xml().knockBackForce), hit);
        Actions().SetActionDependency(PlayComboVFX(Queue(), enemy, count, 0.5f), hit);
        return hit;
    }
};

REGISTER_ABILITY(ComboPrimaryTriggered);

class ComboSecondaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    int turnDuration = 0;
    LeveledStat scorchedAccuracyData;
    LeveledStat scorchedDamageData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Required("turnDuration", turnDuration);
        xml.Child("ScorchedAccuracy", scorchedAccuracyData);
        xml.Child("ScorchedDamage", scorchedDamageData);
    }
};

class ComboSecondaryPassiveDataComponent : public PassiveAbilityDataComponent<ComboSecondaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override
    {
        // The chance to spread comes from the global status data, not from this ability's XML, so
        // changing it there changes it for whatever else reads it. It has no place in
        // UpgradeValues, since no level of this ability affects it.
        const float spreadAccuracy =
            Database::Instance().GetItem<GlobalStatusEffectData>().scorchedInfectionAccuracyStat->GetValue();
        return {Percent(Xml().scorchedAccuracyData), Whole(Xml().scorchedDamageData),
                std::to_string(Xml().turnDuration), AbilityValueToDisplayString(spreadAccuracy, true)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {PercentGain(level, Xml().scorchedAccuracyData), WholeGain(level, Xml().scorchedDamageData)};
    }
};

// His smacks may scorch.
class ComboSecondaryPassiveAbility : public OnHitPassiveAbilityBase<ComboSecondaryPassiveDataComponent>
{
    void OnDamageDealt(const DamageResult& hit) override
    {
        // Both tests must pass: smacks on anything but a glimmet are ignored, and so are hits by
        // his other abilities. The accuracy decides whether the scorch takes, while its damage is
        // fixed in the new effect.
        if (ActorUtils::IsActorGlimmet(hit.target) && IsByDefaultAbility(hit))
            Queue().TryStatusEffect(hit.target, std::make_shared<ScorchedStatusEffect>(Stat(Xml().scorchedDamageData)),
                                    Xml().turnDuration, Stat(Xml().scorchedAccuracyData));
    }
};

REGISTER_ABILITY(ComboSecondaryPassive);

class ComboSecondaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    LeveledStat damageBoostData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Child("DamageBoost", damageBoostData);
    }
};

class ComboSecondaryTriggeredDataComponent : public TriggeredAbilityDataComponent<ComboSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().damageBoostData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().damageBoostData)}; }
};

// Raises his attack until the end of his next turn, or a system shock. A second use renews it.
class ComboSecondaryTriggeredAbility : public TriggeredAbilityBehaviourBase<ComboSecondaryTriggeredDataComponent>
{
    void OnInitialize() override
    {
        TriggeredAbilityBehaviour::OnInitialize();
        // Straight on the bus, because the boost outlasts the selection.
        auto& bus = ActorEventManager::Instance();
        // Each subscription made here needs its counterpart in OnShutdown with the same event,
        // actor and method. One left behind would let the bus call an ability that has been shut
        // down.
        bus.SubscribeToDirectEvent<ActorEvents::ActorTurnEnd>(MyActor(),
                                                              {this, &ComboSecondaryTriggeredAbility::OnTurnEnd});
        bus.SubscribeToDirectEvent<ActorEvents::OnHitEffectReceived>(
            MyActor(), {this, &ComboSecondaryTriggeredAbility::OnHitEffectReceived});
    }

    void OnShutdown() override
    {
        TriggeredAbilityBehaviour::OnShutdown();
        damageBuffMod = nullptr;
        appliedThisTurn = false;
        auto& bus = ActorEventManager::Instance();
        bus.UnsubscribeFromDirectEvent<ActorEvents::ActorTurnEnd>(MyActor(),
                                                                  {this, &ComboSecondaryTriggeredAbility::OnTurnEnd});
        bus.UnsubscribeFromDirectEvent<ActorEvents::OnHitEffectReceived>(
            MyActor(), {this, &ComboSecondaryTriggeredAbility::OnHitEffectReceived});
    }

    void ExecuteAbility() override
    {
        // Takes off a boost that is still running, so a second use replaces it and the two never
        // add up.
        RemoveBuff();
        damageBuffMod = std::make_shared<ModStatGeneric>(StatType::StatPhysicalDamage);
        damageBuffMod->addedMultiplier = Value(Xml().damageBoostData);
        // The stat data and this ability hold the same modifier object, and that pointer is what
        // RemoveBuff later hands back to have it removed.
        DataSet().StatData().AddModifier(damageBuffMod);
        Queue().PlayVfxAt<AddPersistentVFXAction>(MyActor(), VFXTagAbility::Cast, VFXAbilitySlot::SecondaryTriggered);
        appliedThisTurn = true;
    }

    void OnTurnEnd()
    {
        // Reads the flag and clears it in one step. If the boost is used in turn 1, the end of
        // turn 1 finds true and keeps it, and the end of turn 2 finds false and removes it. Used
        // again during turn 2, it would last until the end of turn 3.
        if (!std::exchange(appliedThisTurn, false))
            RemoveBuff();
    }

    void OnHitEffectReceived(const ActorEvent& event)
    {
        // A shock ends the boost at once, even in the turn it was cast. The flag may then still be
        // set, and the next turn end merely clears it.
        if (event.As<OnHitEffectPayload>().effectType == OnHitEffect::SystemShock)
            RemoveBuff();
    }

    void RemoveBuff()
    {
        // Callers need not check first: turns end and shocks arrive with no boost running, and the
        // first use has nothing to replace.
        if (!damageBuffMod)
            return;
        // The member is emptied before the modifier is removed, so a further call stops at the
        // check above.
        DataSet().StatData().RemoveModifier(std::exchange(damageBuffMod, nullptr));
        // Tag and slot must match those in ExecuteAbility, as they are what names the persistent
        // effect to take away.
        Queue().Add<RemovePersistentVFXAction>().SetTag(VFXTagAbility::Cast, VFXAbilitySlot::SecondaryTriggered);
    }

    // Set only while a boost is running; null means there is nothing to remove.
    std::shared_ptr<ModStatGeneric> damageBuffMod;
    // True from a use until the next turn end, which is how the turn of the cast is told from the
    // one after it.
    bool appliedThisTurn = false;
};

REGISTER_ABILITY(ComboSecondaryTriggered);

} // namespace glimmets
