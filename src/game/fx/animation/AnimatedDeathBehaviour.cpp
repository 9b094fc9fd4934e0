/*
 * Adds the exit from animation states to the events the base class listens for, and requests the
 * discard when the Death state ends.
 */
#include "game/fx/animation/AnimatedDeathBehaviour.h"

#include "game/fx/animation/AnimStateID.h"

namespace glimmets
{

REGISTER_TYPE(AnimatedDeathBehaviour);

void AnimatedDeathBehaviour::SubscribeToExecuteEvents()
{
    DeathBehaviour::SubscribeToExecuteEvents();
    SubscribeToDirectEvent<ActorEvents::AnimationExitStateEvent>();
}

void AnimatedDeathBehaviour::OnExecute(const ActorEvent& event)
{
    // Exits from other states end here and are not handed to the base class.
    const auto* exit = event.TryAs<AnimationExitStateEventPayload>();
    if (!exit)
        DeathBehaviour::OnExecute(event);
    else if (exit->animStateID == AnimStateID::Death)
        DataSet().DiscardActorWhenReady();
}

} // namespace glimmets
