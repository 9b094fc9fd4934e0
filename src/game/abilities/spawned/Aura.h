// A lasting sphere round its owner that reports every hero and villain who enters it, friend or foe.
#pragma once

#include "game/actors/core/BehaviourBase.h"
#include "game/actors/creation/ActorConfiguration.h"

namespace glimmets
{

class AuraActorConfiguration : public ActorConfiguration
{
public:
    AuraActorConfiguration(const Handle<Actor>& owner, float radius);
    void PostConfigureActor(Actor& actor) const override;

private:
    Handle<Actor> owningActor;
    float radius;
};

class PoisonCloudConfiguration : public AuraActorConfiguration
{
public:
    using AuraActorConfiguration::AuraActorConfiguration;
};

class AuraDataComponent : public DataComponent
{
public:
    Handle<Actor> owningActor;

private:
    void OnLoad() override;
    void OnShutdown() override { owningActor = {}; }
};

class AuraBehaviour : public DataAttachedBehaviourBase<AuraDataComponent>
{
private:
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::none; }
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::TriggerEnter>(); }
    void OnExecute(const ActorEvent& event) override;
};

// Keeps an aura round its actor during the turns of its own side, of the other side, or of both.
class AuraControllerReaction : public ReactionBase
{
public:
    AuraControllerReaction(std::string auraActorTag, float auraRadius, bool activeOnAllyTurn = true,
                           bool activeOnEnemyTurn = true);

    void OnBlocked() override { EndAura(); }
    void OnUnblocked() override;

private:
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
    void OnShutdown() override { EndAura(); }
    bool IsActiveOn(bool playerTurn) const;
    void StartIfDue();
    void StartAura();
    void EndAura();
    bool HasAura() const;

    std::string auraActorTag;
    float auraRadius;
    bool activeOnAllyTurn;
    bool activeOnEnemyTurn;
    Handle<Actor> auraActor;
};

} // namespace glimmets
