// Holds a launched actor to the course that aiming showed, until something unforeseen happens; passes its contacts on
// to the event bus; and, as each turn ends, nudges it away from whatever it still touches.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/aiming/path/PredictedPath.h"

namespace glimmets
{

class ActorPhysics : public Component, public ContactListener
{
public:
    // Either the collider or the body may be empty.
    void Initialize(const Handle<Actor>& owner, const Handle<Collider>& collider, const Handle<Rigidbody>& rigidbody);

    // Right after the launch's force. A very weak launch is left to plain physics.
    void AdoptPathToFollow(const PredictedPath& path);
    // A velocity that is being held is lost.
    void StopFollowingPredictedPath();
    bool IsFollowingPath() const { return pathToFollow.has_value(); }
    bool DoesVelocityMeetSleepRequirements() const;

protected:
    virtual void FixedStepInternal();
    virtual void OnContactBeginInternal(const Collision& collision);
    virtual void OnContactEndInternal(const Collision& collision);

    void OnDisable() override;

    Handle<Actor> actor;
    Handle<Rigidbody> actorRigidbody;

private:
    // The body is stopped, and pushed into the contact that it missed.
    struct PendingVelocity
    {
        Vector3 velocity;
        int frames = 0;
    };

    // What is left of the physics step under way.
    struct StepAhead
    {
        // Answers the seconds that then remain.
        float AdvanceTo(Vector3 contact);

        Vector3 from;
        float speed = 0;
        float seconds = 0;
    };

    static constexpr float minPowerThreshold = 0.5f;
    static constexpr float depthCorrectionAmount = 0.1f;
    static constexpr float forcedCollisionPenetrationDepth = 0.1f;

    void OnEnable() override;
    void FixedUpdate() override { FixedStepInternal(); }
    void OnContactBegin(const Collision& collision) override;
    void OnContactEnd(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void TrackCollider();
    void ForgetContacts();
    void UpdatePathFollowing();
    void EnforceExpectedContact();
    void FollowPathAtContact(const Collision& collision);
    void ResolveCurrentCollision();

    Handle<Collider> actorCollider;
    bool isColliderEnabled = false;
    bool isJumper = false;
    float minimumSpeed = 0;
    StepAhead stepAhead;
    // The segments that are still ahead.
    std::optional<std::deque<PredictedPathSegment>> pathToFollow;
    std::optional<PendingVelocity> pendingVelocity;
    bool shouldEnforcePathCollisions = false;
    bool hasStartedMovingFromLaunch = false;
    OrderedMap<Handle<SceneObject>, Collision> activeCollisions;
    bool isResolvingCollisions = false;
};

} // namespace glimmets
