#include "game/fx/animation/AnimationRelay.h"

#include "game/actors/creation/DiscardActorAction.h"
#include "game/fx/animation/AnimStateID.h"

namespace glimmets
{

using namespace ActorEvents;

REGISTER_TYPE(AnimationRelayDataComponent);
REGISTER_TYPE(AnimationRelayBehaviour);

AnimationRelayActorConfiguration::AnimationRelayActorConfiguration(Handle<Actor> owningActor,
                                                                   TriggerType_Action triggerType,
                                                                   Handle<Actor> targetActor, Quaternion rotation)
    : ActorConfiguration(targetActor->GetTransform().Position(), rotation), owningActor(std::move(owningActor)),
      targetActor(std::move(targetActor)), triggerType(triggerType)
{
}

AnimationRelayActorConfiguration::AnimationRelayActorConfiguration(Handle<Actor> owningActor,
                                                                   TriggerType_Action triggerType, Vector3 position)
    : ActorConfiguration(position), owningActor(std::move(owningActor)), triggerType(triggerType)
{
}

void AnimationRelayActorConfiguration::ConfigureActor(Actor& actor) const
{
    ActorConfiguration::ConfigureActor(actor);
    auto& relay = actor.Data().Get<AnimationRelayDataComponent>();
    relay.owningActor = owningActor;
    relay.targetActor = targetActor;
    relay.triggerType = triggerType;
}

void AnimationRelayBehaviour::SubscribeToExecuteEvents()
{
    SubscribeToDirectEvent<AnimationTriggerActionEvent, AnimationExitStateEvent>();
}

void AnimationRelayBehaviour::OnExecute(const ActorEvent& event)
{
    const AnimationRelayDataComponent& relay = DataSet();
    if (const auto* cue = event.TryAs<AnimationEventGenericPayload>(); cue && cue->triggerType == relay.triggerType)
        ActorEventManager::Instance().FireDirectEvent<BehaviourProxy>(relay.owningActor,
                                                                      ProxyPayload(relay.targetActor, MyActor()));
    else if (const auto* exit = event.TryAs<AnimationExitStateEventPayload>();
             exit && exit->animStateID == AnimStateID::Spawn)
        CleanUpActor();
}

void AnimationRelayBehaviour::CleanUpActor()
{
    Actions().AddAction<DiscardActorAction>(MyActor());
}

} // namespace glimmets
