/*
 * Defines the payload members that need the complete Actor type.
 */
#include "game/actors/events/ActorEventPayloads.h"

#include "game/actors/core/Actor.h"

namespace glimmets
{

Handle<Actor> CollisionPayload::TryGetCollidedActor() const
{
    return collisionData.object ? collisionData.object->GetComponent<Actor>() : nullptr;
}

// proxyActor is copied, not moved, because originCategory still reads the parameter, which must
// not be null.
ProxyPayload::ProxyPayload(Handle<Actor> targetActor, Handle<Actor> proxyActor)
    : targetActor(std::move(targetActor)), proxyActor(proxyActor), originCategory(proxyActor->Category())
{
}

} // namespace glimmets
