// An animated object that acts for an ability, such as a falling meteor. It tells its owner when its spawn clip gives
// the agreed cue, and discards itself when that clip is over.
#pragma once

#include "game/actors/core/BehaviourBase.h"
#include "game/actors/creation/ActorConfiguration.h"

namespace glimmets
{

class AnimationRelayActorConfiguration : public ActorConfiguration
{
public:
    // Where the target stands now.
    AnimationRelayActorConfiguration(Handle<Actor> owningActor, TriggerType_Action triggerType,
                                     Handle<Actor> targetActor, Quaternion rotation = {});
    // Without a target.
    AnimationRelayActorConfiguration(Handle<Actor> owningActor, TriggerType_Action triggerType, Vector3 position);

    void ConfigureActor(Actor& actor) const override;

private:
    Handle<Actor> owningActor;
    Handle<Actor> targetActor;
    TriggerType_Action triggerType;
};

class AnimationRelayDataComponent : public DataComponent
{
public:
    Handle<Actor> owningActor;
    Handle<Actor> targetActor;
    TriggerType_Action triggerType = TriggerType_Action::Damage;

private:
    void OnShutdown() override { owningActor = targetActor = {}; }
};

class AnimationRelayBehaviour : public DataAttachedBehaviourBase<AnimationRelayDataComponent>
{
private:
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::none; }
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
    void CleanUpActor();
};

} // namespace glimmets
