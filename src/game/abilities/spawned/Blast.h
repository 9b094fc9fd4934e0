// A sphere that grows round its owner for a moment, and reports each accepted actor that it reaches.
#pragma once

#include "game/abilities/spawned/OwnerLink.h"
#include "game/actors/core/BehaviourBase.h"
#include "game/actors/creation/ActorConfiguration.h"
#include "game/data/actors/AttributeSet.h"

namespace glimmets
{

class BlastDataComponent;
class ITargetValidator;

// Carries owner and validator from the spawning code to the new actor's data. The validator is
// held by reference, so it must live at least as long as this object.
class BlastActorConfiguration : public ActorConfiguration
{
public:
    BlastActorConfiguration(const Handle<Actor>& owner, const ITargetValidator& validator);
    void ConfigureActor(Actor& actor) const override;

private:
    Handle<Actor> owningActor;
    const ITargetValidator& targetValidator;
};

class BlastAttributeSet : public AttributeSet<BlastDataComponent>
{
public:
    float blastDuration = 0;
    float maxRadius = 0;
    float initialRadius = 0;

private:
    void Map(const XmlFields& xml) override;
};

class BlastDataComponent : public XmlDataComponent<BlastAttributeSet>
{
public:
    // Must be set before OnInitialize, which takes the hold through it. OnShutdown clears it.
    Handle<Actor> owningActor;
    const ITargetValidator* targetValidator = nullptr;

private:
    // Registers this component as a dependant of the owner. OnShutdown has to give back the same
    // component, or the owner would stay held.
    void OnInitialize() override { ownerHold.Take(owningActor, *this); }
    void OnPostInitialize() override;
    void OnShutdown() override;

    OwnerHold ownerHold;
};

class BlastBehaviour : public DataAttachedBehaviourBase<BlastDataComponent>
{
private:
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::none; }
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
    void SetExpiration(float seconds);
};

} // namespace glimmets
