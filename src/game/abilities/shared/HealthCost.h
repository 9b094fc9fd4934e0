// The health that an actor pays for one of its own abilities.
#pragma once

#include "game/actors/combat/Damage.h"

namespace glimmets
{

class BehaviourBase;

// Queues it as a hit on the actor itself, which always leaves a hit point.
void PayHealth(BehaviourBase& ability, float cost, Damage::Type type);

} // namespace glimmets
