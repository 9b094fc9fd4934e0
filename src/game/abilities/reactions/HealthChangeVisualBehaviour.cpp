/*
 * Reacts to changes in its actor's health and plays the effect only for amounts above zero, so
 * losses and empty changes show nothing.
 */
#include "game/abilities/reactions/HealthChangeVisualBehaviour.h"

#include "game/abilities/actions/ActionQueue.h"

namespace glimmets
{

REGISTER_TYPE(HealthChangeVisualBehaviour);

void HealthChangeVisualBehaviour::OnExecute(const ActorEvent& event)
{
    if (event.As<FloatPayload>().value > 0)
        PlayHealedVFX();
}

void HealthChangeVisualBehaviour::PlayHealedVFX()
{
    ActionQueue(*this).PlayVfxOn(MyActor(), VFXTagGlobal::Healed).adoptTargetScale = true;
}

} // namespace glimmets
