/*
 * Keeps the first owner given and lets OnLoad complete only once.
 */
#include "game/actors/core/DataComponent.h"

namespace glimmets
{

void DataComponent::AssignActor(const Handle<Actor>& owner)
{
    if (!myActor)
        myActor = owner;
}

void DataComponent::Load()
{
    if (loaded)
        return;
    OnLoad();
    loaded = true;
}

} // namespace glimmets
