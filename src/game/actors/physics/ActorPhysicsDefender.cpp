/*
 * Lets an actor pass through an obstacle that one hit destroys. The contact stops the body and
 * turns the obstacle's collider into a trigger, and the next fixed step puts back the velocity
 * recorded before the hit. Other contacts go to ActorPhysics.
 */
#include "game/actors/physics/ActorPhysicsDefender.h"

#include "game/actors/ActorUtils.h"

namespace glimmets
{
namespace
{

Handle<Actor> ObstacleOf(const Collision& collision)
{
    const Handle<Actor> other = collision.object ? collision.object->GetComponent<Actor>() : nullptr;
    return other && other->Category() == ActorCategory::Obstacle ? other : nullptr;
}

} // namespace

REGISTER_TYPE(ActorPhysicsDefender, ActorPhysics);

void ActorPhysicsDefender::FixedStepInternal()
{
    // This one step skips the base step, so no minimum speed or path check touches the restored
    // velocity.
    if (std::exchange(isCollidingWithDestructable, false))
        return actorRigidbody->SetVelocity(previousVelocity);
    previousVelocity = actorRigidbody->Velocity();
    ActorPhysics::FixedStepInternal();
}

void ActorPhysicsDefender::OnContactBeginInternal(const Collision& collision)
{
    const Handle<Actor> obstacle = ObstacleOf(collision);
    if (!obstacle || !ActorUtils::IsObstacleActorDestructibleInOneHit(actor, obstacle))
        return ActorPhysics::OnContactBeginInternal(collision);
    actorRigidbody->SetVelocity({});
    isCollidingWithDestructable = true;
    collision.collider->SetIsTrigger(true);
}

void ActorPhysicsDefender::OnContactEndInternal(const Collision& collision)
{
    // One that was ploughed through was never remembered; one that held was, and must be forgotten like any other.
    const Handle<Actor> obstacle = ObstacleOf(collision);
    if (!obstacle || !collision.collider->IsTrigger())
        ActorPhysics::OnContactEndInternal(collision);
}

void ActorPhysicsDefender::OnDisable()
{
    // Without this, a hit just before switching off would put an old velocity on the body at the
    // first step after it is enabled again.
    isCollidingWithDestructable = false;
    ActorPhysics::OnDisable();
}

} // namespace glimmets
