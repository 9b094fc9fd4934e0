/*
 * Re-aims the homing body at its target in each physics step and sets its full velocity anew. Near
 * the target it spends two steps on switching the collider off and on, then steers on.
 */
#include "game/actors/physics/ActorHoming.h"

#include "engine/physics/Collider.h"

namespace glimmets
{

REGISTER_TYPE(ActorHoming, Component);

void ActorHoming::Describe(Type<ActorHoming>& type)
{
    type.Field("velocityMagnitude", &ActorHoming::velocityMagnitude);
}

void ActorHoming::SetTargetActor(const Handle<Actor>& actor)
{
    targetActor = actor;
    // Read once, so a later change of the target's radius does not move the arrival distance.
    targetActorSphereColliderRadius = actor->GetComponent<SphereCollider>()->Radius();
}

void ActorHoming::FixedUpdate()
{
    if (!homingActor || !targetActor || homingActor->GetComponent<Rigidbody>()->IsKinematic())
        return;
    Transform& transform = homingActor->GetTransform();
    Collider& collider = *homingActor->GetComponent<Collider>();
    const Vector3 target = targetActor->GetTransform().Position();
    // Switching the collider off and on makes physics report the contact afresh, also when it began inside the target.
    if (!colliderDisabledOnce &&
        Vector3::Distance(target, transform.Position()) < targetActorSphereColliderRadius + arrivalMargin)
    {
        colliderDisabledOnce = true;
        return collider.SetEnabled(false);
    }
    // One step after the switch-off. Neither of these two steps sets a velocity, so the body keeps
    // the one it had.
    if (!collider.Enabled())
        return collider.SetEnabled(true);
    // The turn must come first, since the velocity follows the new forward direction.
    transform.LookAt(target);
    homingActor->GetComponent<Rigidbody>()->SetVelocity(transform.Forward() * velocityMagnitude);
}

} // namespace glimmets
