/*
 * Places the actor by world position and rotation, leaving its parent unchanged.
 */
#include "game/actors/creation/ActorConfiguration.h"

namespace glimmets
{

void ActorConfiguration::ConfigureActor(Actor& actor) const
{
    actor.GetTransform().SetPosition(position);
    actor.GetTransform().SetRotation(rotation);
}

} // namespace glimmets
