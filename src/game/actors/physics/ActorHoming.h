// Steers an actor's body straight at another actor, at a steady speed.
#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/actors/core/Actor.h"

namespace glimmets
{

class ActorHoming : public Component
{
public:
    static void Describe(Type<ActorHoming>& type);

    void SetHomingActor(const Handle<Actor>& actor) { homingActor = actor; }
    // Its collider must be a sphere.
    void SetTargetActor(const Handle<Actor>& actor);

    float velocityMagnitude = 0;

private:
    static constexpr float arrivalMargin = 0.1f;

    void FixedUpdate() override;

    Handle<Actor> homingActor;
    Handle<Actor> targetActor;
    float targetActorSphereColliderRadius = 0;
    bool colliderDisabledOnce = false;
};

} // namespace glimmets
