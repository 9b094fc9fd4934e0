// Unicorn heals with a touch and brings back the fallen. She has no secondary abilities.
#include "game/abilities/bases/LeaderAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/shared/EventPassives.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/DeathDataComponent.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/creation/ActorManager.h"
#include "game/battle/model/ArenaTeam.h"

namespace glimmets
{

// Leader: more health for smackers, in the campaign.
class UnicornLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    LeveledStat healthBuffPercentData;

private:
    void Map(const XmlFields& xml) override
    {
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("HealthBuffPercent", healthBuffPercentData);
    }
};

class UnicornLeaderDataComponent : public LeaderAbilityDataComponent<UnicornLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().healthBuffPercentData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().healthBuffPercentData)}; }
};

class UnicornLeaderAbility : public StatModifierLeaderAbilityBehaviourBase<UnicornLeaderDataComponent>
{
    // Together with ApplicableGameModes, this narrows the bonus to smackers in the campaign.
    // BuildModifiers need not check either condition.
    TypeConstraints ApplicableTypes() const override { return TypeConstraints::Smacker; }
    GameModeConstraints ApplicableGameModes() const override { return GameModeConstraints::Campaign; }
    void BuildModifiers() override
    {
        AddStatModifier(StatType::StatHP, Stat(Xml().healthBuffPercentData), Mode::AddedPercentage);
    }
};

REGISTER_ABILITY(UnicornLeader);

// Primary passive: every collision with an ally heals a share of that ally's health.
class UnicornPrimaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    LeveledStat healPercentData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Child("HealPercent", healPercentData);
    }
};

class UnicornPrimaryPassiveDataComponent : public PassiveAbilityDataComponent<UnicornPrimaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().healPercentData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().healPercentData)}; }
};

class UnicornPrimaryPassiveAbility : public OnContactPassiveAbilityBase<UnicornPrimaryPassiveDataComponent>
{
    // Her primary triggered ability is not in this mask, so contacts made while she uses it are
    // not meant to heal.
    AbilityConstraints ApplicableAbilities() const override
    {
        return AbilityConstraints::DefaultAbility | AbilityConstraints::SecondaryTriggeredAbility;
    }

    void OnContact(const Handle<Actor>& other) override
    {
        // Contact may be with something that has no health, so the component is looked for before
        // the sides are compared.
        if (other->Data().Contains<HealthDataComponent>() && ActorUtils::IsActorAnAllyOf(MyActor(), other))
            Queue().Heal(other, Stat(Xml().healPercentData)).healingAttributes =
                Healing::Attributes::PercentOfTargetHealth;
    }
};

REGISTER_ABILITY(UnicornPrimaryPassive);

// Primary triggered: a fallen teammate returns at the place aimed at, with a share of its health.
class UnicornPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    LeveledStat healPercentData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Child("HealPercent", healPercentData);
    }
};

class UnicornPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<UnicornPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().healPercentData)}; }
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().healPercentData)}; }
};

// Deaths are gathered as they happen and used later. KeepIfTeammate holds on to each fallen
// teammate, ExecuteAbility raises the selected one, and OnShutdown lets go of those still held. An
// actor is added to the list together with a registration on its death data, and each way off the
// list must end that registration.
class UnicornPrimaryTriggeredAbility : public TriggeredAbilityBehaviourBase<UnicornPrimaryTriggeredDataComponent>
{
    using Self = UnicornPrimaryTriggeredAbility;

    void OnInitialize() override
    {
        TriggeredAbilityBehaviour::OnInitialize();
        // Below the required evolution no deaths are recorded, so the list stays empty and
        // DoRaiseDead returns at its first check.
        if (MeetsEvoRequirements())
            ActorEventManager::Instance().SubscribeToBroadcast<ActorEvents::ActorDeath>({this, &Self::KeepIfTeammate});
    }

    void OnShutdown() override
    {
        TriggeredAbilityBehaviour::OnShutdown();
        ActorEventManager::Instance().UnsubscribeFromBroadcast<ActorEvents::ActorDeath>({this, &Self::KeepIfTeammate});
        // The list is emptied before the loop starts, so anything that reaches this object during
        // the releases finds no one held. Handles that no longer point to an actor are skipped.
        for (const Handle<Actor>& teammate : std::exchange(fallen, {}))
            if (teammate)
                teammate->Data().Get<DeathDataComponent>().UnregisterDependant(this);
    }

    // The dead are discarded when the turn ends, and could then not be chosen.
    void KeepIfTeammate(const ActorEvent& event)
    {
        const Handle<Actor>& dead = event.As<BasicActorPayload>().actor;
        // Her own death, actors that are not heroes and fallen enemies are all passed over.
        if (dead == MyActor() || dead->Category() != ActorCategory::Hero ||
            !ActorUtils::IsActorAnAllyOf(MyActor(), dead))
            return;
        // Registering as a dependant is what keeps the body from being discarded at the end of the
        // turn.
        dead->Data().Get<DeathDataComponent>().RegisterDependant(this);
        fallen.push_back(dead);
    }

    void ExecuteAbility() override
    {
        // The glow marks the place aimed at, so it is queued even when no teammate is selected.
        auto& glow = Queue().Add<PlayVFXAction>();
        glow.SetTag(VFXTagAbility::CastTarget, VFXAbilitySlot::PrimaryTriggered);
        glow.element = MyActor()->Data().Get<ElementDataComponent>().GetElement();
        glow.positionOffset = TargetPosition();
        // At most one teammate returns per cast: the first of the selection.
        if (!SelectedTargets().empty())
            DoRaiseDead(SelectedTargets().front(), TargetPosition());
    }

    void DoRaiseDead(const Handle<Actor>& teammate, Vector3 location)
    {
        // Erasing doubles as the test. A result of 0 means that the actor is not held here, as
        // with a living teammate or one already raised, and nothing more happens.
        if (std::erase(fallen, teammate) == 0)
            return;
        ActorManager::Instance().DiscardActor(teammate);
        teammate->Data().Get<DeathDataComponent>().UnregisterDependant(this);
        // The place must be cleared before the teammate is put there, or it could come back inside
        // an obstacle.
        ActorUtils::ClearImpedingObstacles(MyActor(), location, ID());
        ArenaTeam& team = *MyActor()->Data().Get<TeamDataComponent>().team;
        // Revive is given the tag of the fallen actor, not the actor itself. The share is capped
        // at full health: 0.4 stays 0.4, while 1.2 becomes 1.
        team.Revive(teammate->Tag(), location, std::min(Value(Xml().healPercentData), 1.0f));
    }

    // Teammates whose bodies are being held for a revival, in order of death.
    ActorList fallen;
};

REGISTER_ABILITY(UnicornPrimaryTriggered);

} // namespace glimmets
