// Says where a requested actor goes and what is its own, since its definition is shared by all of its tag.
// It is read during that one spawn, and the actor does not keep it.
#pragma once

#include "game/actors/core/Actor.h"

namespace glimmets
{

class ActorConfiguration
{
public:
    ActorConfiguration() = default;
    explicit ActorConfiguration(Vector3 position, Quaternion rotation = {}, Handle<Transform> parentTransform = {})
        : position(position), rotation(rotation), parent(std::move(parentTransform))
    {
    }
    virtual ~ActorConfiguration() = default;

    // Before the actor initialises. An override calls its base first.
    virtual void ConfigureActor(Actor& actor) const;
    // After it has initialised, and before it becomes active.
    virtual void PostConfigureActor(Actor& /*actor*/) const {}

    const Handle<Transform>& Parent() const { return parent; }
    Vector3 Position() const { return position; }
    void UpdatePosition(Vector3 value) { position = value; }

protected:
    // In the world.
    Vector3 position;
    Quaternion rotation;
    Handle<Transform> parent;
};

} // namespace glimmets
