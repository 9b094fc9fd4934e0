// The ties of a projectile, blast, aura or trail to the actor that it acts for.
#pragma once

#include "game/actors/core/Actor.h"

namespace glimmets
{

class DeathDataComponent;

// Keeps an actor from being discarded, on behalf of one dependant.
class OwnerHold
{
public:
    void Take(const Handle<Actor>& owner, const DataComponent& dependant);
    void Release(const DataComponent& dependant);

private:
    Handle<DeathDataComponent> ownerDeathData;
};

// Fires BehaviourProxy at the owner.
void ReportToOwner(const Handle<Actor>& owner, const Handle<Actor>& target, const Handle<Actor>& proxy);

} // namespace glimmets
