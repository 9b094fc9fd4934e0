// An ability that is used at will. It hears events only while it is selected. This base keeps the chosen targets, runs
// the cooldown, shows the close-up and moves the attacker; the ability does its work when its clip gives the cue.
#pragma once

#include "game/abilities/bases/AbilityBehaviour.h"

namespace glimmets
{

class SelectedAbilityDataComponent;

class TriggeredAbilityBehaviour : public LeveledAbilityBehaviour
{
public:
    ITriggeredAbilityDataComponent& TriggeredAbilityDataSet() const;

protected:
    // The close-up and any relocation are over, and the ability's own clip is about to play.
    virtual void OnAbilityStart() {}
    // That clip has given a cue.
    virtual void OnCue(TriggerType_Action cue);
    // The usual cue.
    virtual void ExecuteAbility() {}

    // So many of the actors of a tag that the ability spawns; that many wait in the pool once it has loaded, so that
    // its first use builds none.
    struct Precache
    {
        int count;
        std::string actorTag;
        ActorCategory category;
    };
    virtual std::vector<Precache> ActorsToPrecache() const { return {}; }

    const ActorList& SelectedTargets() const { return TriggeredAbilityDataSet().SelectedTargets(); }
    // Throws when no place was aimed at.
    Vector3 TargetPosition() const { return Require(TriggeredAbilityDataSet().TargetPosition(), "target position"); }
    const AbilityTargetingData& Targeting() const { return TriggeredAbilityDataSet().AbilityXml().TargetingData(); }

    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::triggeredAbility; }
    void OnLoad() override;
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
    void OnInitialize() override;
    void OnShutdown() override;

private:
    void OnInitiated(const ActiveAbilityInitiatedPayload& payload);
    void OnAnimationStateExit(AnimStateID state);
    void OnCooldownEvent();
    void StartAbility();
    void PlaceAttacker();

    Handle<SelectedAbilityDataComponent> selectedAbilityData;
    bool activatedThisTurn = false;
    Vector3 targetLocation;
    float targetRotation = 0;
};

template <std::derived_from<ITriggeredAbilityDataComponent> Data>
using TriggeredAbilityBehaviourBase = AbilityBehaviourBase<TriggeredAbilityBehaviour, Data>;

} // namespace glimmets
