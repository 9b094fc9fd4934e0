/*
 * Holds the state of one predicted launch while a calculator works on it. Rebuild sets the start
 * and empties the segments, the calculator then appends segments and ignored colliders, and the
 * queries at the end read the result.
 */
#include "game/aiming/path/PredictedPath.h"

#include "engine/physics/Collider.h"
#include "game/actors/core/Actor.h"

namespace glimmets
{

PredictedPathSegment::PredictedPathSegment(Vector3 p1, Vector3 p2, std::optional<RaycastHit> hit)
    : PathSegment(p1, p2), hit(hit)
{
    if (hit && hit->collider)
        SetCollisionObj(hit->collider->GetObject());
}

void PredictedPathSegment::SetCollisionObj(const Handle<SceneObject>& object)
{
    collisionObj = object;
    collisionActor = object ? object->GetComponent<Actor>() : nullptr;
}

PredictedPath::PredictedPath(const PredictedPath& other) : segments(other.segments), ignoreList(other.ignoreList)
{
    // Validity is not carried over, so a caller that needs it reads it from the original before
    // copying.
    ResetValues(other.movingActor, other.startingPower, other.startingPosition, other.startingDirection, true);
}

void PredictedPath::Rebuild(const Handle<Actor>& actor, Vector3 direction, float power, Colliders initialIgnoreList)
{
    const Handle<SphereCollider> sphere = actor->GetComponent<SphereCollider>();
    // The path starts from the sphere's centre, which may lie off the actor's own position.
    ResetValues(actor, power, actor->GetTransform().Position() + sphere->Center(), direction, true);
    segments.clear();
    ignoreList = std::move(initialIgnoreList);
    ignoreList.emplace_back(sphere);
}

void PredictedPath::ResetValues(const Handle<Actor>& actor, float power, Vector3 position, Vector3 direction,
                                bool valid)
{
    movingActor = actor;
    startingPower = power;
    startingPosition = position;
    startingDirection = direction;
    isValid = valid;
}

void PredictedPath::CopyToSegmentsList(const std::vector<PredictedPathSegment>& more)
{
    // Appends after what is there. The list given must not be this path's own, since inserting a
    // vector's own range into it is not allowed.
    segments.insert(segments.end(), more.begin(), more.end());
}

void PredictedPath::CopyToIgnoreList(const Colliders& more)
{
    ignoreList.insert(ignoreList.end(), more.begin(), more.end());
}

std::optional<Vector3> PredictedPath::End() const
{
    // Empty when there are no segments, so callers need a fallback place.
    return segments.empty() ? std::nullopt : std::optional(segments.back().End());
}

float PredictedPath::GetPathLength(int maxSegmentIndex) const
{
    float total = 0;
    // With lengths 4, 3 and 2, an index of 1 gives 7, and -1 or anything past the end gives 9.
    for (int i = 0; i < std::ssize(segments) && (maxSegmentIndex < 0 || i <= maxSegmentIndex); ++i)
        total += segments[i].length;
    return total;
}

int PredictedPath::GetFirstCollisionIndexFor(const Handle<Actor>& actor) const
{
    for (int i = 0; i < std::ssize(segments); ++i)
        if (segments[i].CollisionActor() == actor)
            return i;
    return -1;
}

} // namespace glimmets
