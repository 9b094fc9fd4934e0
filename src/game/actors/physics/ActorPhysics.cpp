/*
 * Steers a launched actor along a predicted path, one segment at a time. AdoptPathToFollow stores
 * the segments, each fixed step checks progress, and a contact with the expected object moves the
 * actor onto the next segment. A contact that the engine missed is provoked by pushing the body
 * into the object, while pendingVelocity holds its velocity until the contact arrives or the wait
 * runs out. Contact with something else while further segments remain ends the path. Initialize
 * must come first, as steps and events rely on what it sets.
 */
#include "game/actors/physics/ActorPhysics.h"

#include "engine/core/Time.h"
#include "game/actors/core/Actor.h"
#include "game/actors/core/Layer.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/aiming/launch/DynamicTuningHelper.h"
#include "game/data/Database.h"

namespace glimmets
{
namespace
{

bool CanBeTouched(const Handle<SceneObject>& object)
{
    const Handle<Collider> collider = object ? object->GetComponentInChildren<Collider>() : nullptr;
    return collider && collider->IsActiveAndEnabled();
}

} // namespace

REGISTER_TYPE(ActorPhysics, Component);

void ActorPhysics::Initialize(const Handle<Actor>& owner, const Handle<Collider>& collider,
                              const Handle<Rigidbody>& rigidbody)
{
    actor = owner;
    actorCollider = collider;
    actorRigidbody = rigidbody;
    const auto* unit = actor->Data().TryGet<GlimmetDataComponent>();
    isJumper = unit && unit->Xml().type == GlimmetDataComponent::Types::Jumper;
    isColliderEnabled = collider && collider->Enabled();
    minimumSpeed = DynamicTuningHelper::Instance().MinimumSpeed;
}

void ActorPhysics::AdoptPathToFollow(const PredictedPath& path)
{
    if (path.startingPower < minPowerThreshold)
        return;
    pathToFollow.emplace(path.segments.begin(), path.segments.end());
    shouldEnforcePathCollisions = true;
    // Until a step has seen the body move, being at rest does not end the path; otherwise a launch
    // whose force has yet to show would lose it at once.
    hasStartedMovingFromLaunch = false;
}

void ActorPhysics::StopFollowingPredictedPath()
{
    pathToFollow.reset();
    pendingVelocity.reset();
}

bool ActorPhysics::DoesVelocityMeetSleepRequirements() const
{
    return !actorRigidbody || actorRigidbody->Velocity().Magnitude() < actorRigidbody->SleepThreshold();
}

void ActorPhysics::OnEnable()
{
    ActorEventManager::Instance().SubscribeToBroadcast<ActorEvents::ActorTurnEnd>(
        {this, &ActorPhysics::ResolveCurrentCollision});
}

void ActorPhysics::OnDisable()
{
    ForgetContacts();
    ActorEventManager::Instance().UnsubscribeFromBroadcast<ActorEvents::ActorTurnEnd>(
        {this, &ActorPhysics::ResolveCurrentCollision});
}

void ActorPhysics::FixedStepInternal()
{
    TrackCollider();
    if (IsFollowingPath())
        UpdatePathFollowing();
    if (!isJumper && actorRigidbody && actorRigidbody->Velocity().Magnitude() < minimumSpeed)
        actorRigidbody->SetVelocity({});
    if (IsFollowingPath())
    {
        // Estimates what the coming step can cover, for FollowPathAtContact to use. With a step of
        // 0.02 s, drag 0.5 and speed 10, the factor is 0.99 and the speed 9.9. The clamp keeps a
        // large drag from making it negative.
        const float drag = Math::Clamp01(1 - Time::fixedDeltaTime * actorRigidbody->Drag());
        stepAhead = {GetTransform().Position(), actorRigidbody->Velocity().Magnitude() * drag, Time::fixedDeltaTime};
    }
}

// Physics reports no ends of contact for a collider that is switched off.
void ActorPhysics::TrackCollider()
{
    // std::exchange stores the new state and hands back the old, so contacts are dropped just on
    // the step that finds the collider newly off.
    const bool wasEnabled = std::exchange(isColliderEnabled, actorCollider && actorCollider->Enabled());
    if (wasEnabled && !isColliderEnabled)
        ForgetContacts();
}

void ActorPhysics::ForgetContacts()
{
    activeCollisions.clear();
    isResolvingCollisions = false;
}

void ActorPhysics::UpdatePathFollowing()
{
    const bool isAtRest = DoesVelocityMeetSleepRequirements();
    hasStartedMovingFromLaunch |= !isAtRest;
    if (pendingVelocity)
    {
        // The provoked contact has until the second step after the push. The first raises frames
        // to 1 and waits; the second raises it to 2, gives the held velocity back and ends the
        // path. An object that can no longer be touched ends the wait early.
        if (++pendingVelocity->frames > 1 || !CanBeTouched(pathToFollow->front().CollisionObj()))
        {
            actorRigidbody->SetVelocity(pendingVelocity->velocity);
            StopFollowingPredictedPath();
        }
    }
    else if (hasStartedMovingFromLaunch && isAtRest)
        StopFollowingPredictedPath();
    else if (shouldEnforcePathCollisions)
        EnforceExpectedContact();
}

void ActorPhysics::EnforceExpectedContact()
{
    if (pathToFollow->empty())
        return StopFollowingPredictedPath();
    const PredictedPathSegment& segment = pathToFollow->front();
    // The dot product is positive while the hit point lies ahead. With dir (1,0,0) and the point
    // at x = 5, it is 0.2 at x = 4.8, and -0.1 at x = 5.1, where the contact has been missed.
    if (!segment.hit || Vector3::Dot(segment.dir, segment.hit->point - GetTransform().Position()) >= 0)
        return;
    // What was to be struck has been broken or has died in the meantime.
    if (!CanBeTouched(segment.CollisionObj()))
        return StopFollowingPredictedPath();
    // Save the velocity before stopping the body. The small overlap created below is what should
    // bring on the contact, and FollowPathAtContact then takes up the saved velocity.
    pendingVelocity = PendingVelocity{actorRigidbody->Velocity()};
    actorRigidbody->SetVelocity({});
    const Vector3 towardsObject = segment.CollisionObj()->GetTransform().Position() - segment.End();
    GetTransform().SetPosition(segment.End() + towardsObject.WithY(0).Normalized() * forcedCollisionPenetrationDepth);
}

void ActorPhysics::OnContactBegin(const Collision& collision)
{
    OnContactBeginInternal(collision);
    if (!isResolvingCollisions)
        ActorEventManager::Instance().FireDirectEventAndBroadcast<ActorEvents::CollisionEnter>(
            actor, CollisionPayload(actor, collision));
}

void ActorPhysics::OnContactBeginInternal(const Collision& collision)
{
    if (isResolvingCollisions)
        return;
    if (!activeCollisions.contains(collision.object))
        activeCollisions.Add(collision.object, collision);
    if (IsFollowingPath() && hasStartedMovingFromLaunch)
        FollowPathAtContact(collision);
    else
        StopFollowingPredictedPath();
}

void ActorPhysics::FollowPathAtContact(const Collision& collision)
{
    // The last segment has no next one to turn onto, so physics handles that bounce. The check
    // also keeps the front() calls below off an empty deque.
    if (pathToFollow->size() < 2)
        return;
    if (collision.object != pathToFollow->front().CollisionObj())
        return StopFollowingPredictedPath();
    // After an actor has been struck, contacts still steer, but missed ones are no longer forced.
    if (pathToFollow->front().CollisionActor())
        shouldEnforcePathCollisions = false;
    pathToFollow->pop_front();
    // After a provoked contact the body itself has been stopped, so the speed must come from the
    // held velocity.
    const float speed = (pendingVelocity ? pendingVelocity->velocity : actorRigidbody->Velocity()).Magnitude();
    pendingVelocity.reset();
    const PredictedPathSegment& next = pathToFollow->front();
    // The bounce came partway through the step; without the rest of it the ball would fall short of its path's end.
    const float rolledOn = std::min(stepAhead.AdvanceTo(next.Start()) * speed, next.length);
    GetTransform().SetPosition(next.Start() + next.dir * rolledOn);
    actorRigidbody->SetVelocity(next.dir * speed);
}

float ActorPhysics::StepAhead::AdvanceTo(Vector3 contact)
{
    seconds = speed > 0 ? std::max(0.0f, seconds - Vector3::Distance(from, contact) / speed) : 0;
    from = contact;
    return seconds;
}

void ActorPhysics::OnContactEnd(const Collision& collision)
{
    OnContactEndInternal(collision);
    if (!isResolvingCollisions)
        ActorEventManager::Instance().FireDirectEvent<ActorEvents::CollisionExit>(actor,
                                                                                  CollisionPayload(actor, collision));
}

void ActorPhysics::OnContactEndInternal(const Collision& collision)
{
    if (!isResolvingCollisions)
        activeCollisions.erase(collision.object);
}

void ActorPhysics::OnTriggerEnter(Collider& other)
{
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::TriggerEnter>(actor, ColliderPayload(other));
}

void ActorPhysics::OnTriggerExit(Collider& other)
{
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::TriggerExit>(actor, ColliderPayload(other));
}

void ActorPhysics::ResolveCurrentCollision()
{
    if (!actorRigidbody || actorRigidbody->IsKinematic())
        return;
    // While this is set, OnContactBegin and OnContactEnd fire no collision events, so the nudges
    // are not announced as fresh contacts. Nudges add up: normals (1,0,0) and (0,0,1) move the
    // actor by 0.1 along both X and Z.
    isResolvingCollisions = true;
    for (const Collision& contact : activeCollisions.Values())
        if (!contact.collider || !contact.collider->IsActiveAndEnabled())
            activeCollisions.erase(contact.object);
        else if (contact.object->Layer() != Layer::Ground.Value())
            GetTransform().SetPosition(GetTransform().Position() + contact.normal.WithY(0) * depthCorrectionAmount);
    isResolvingCollisions = false;
}

} // namespace glimmets
