// The predicted course of one launch. Calculators rebuild theirs on every call, so whoever keeps one takes a copy.
#pragma once

#include "engine/physics/Physics.h"
#include "game/aiming/path/PathSegment.h"

namespace glimmets
{

class Actor;

// A segment, and what the course strikes at its end.
class PredictedPathSegment : public PathSegment
{
public:
    PredictedPathSegment(Vector3 p1, Vector3 p2, std::optional<RaycastHit> hit = {});

    const Handle<SceneObject>& CollisionObj() const { return collisionObj; }
    void SetCollisionObj(const Handle<SceneObject>& object);
    const Handle<Actor>& CollisionActor() const { return collisionActor; }

    std::optional<RaycastHit> hit;

private:
    Handle<SceneObject> collisionObj;
    Handle<Actor> collisionActor;
};

class PredictedPath
{
public:
    using Colliders = std::vector<Handle<Collider>>;

    PredictedPath() = default;
    // A copy is always valid.
    PredictedPath(const PredictedPath& other);
    PredictedPath& operator=(const PredictedPath&) = delete;

    // Empties the path for a new launch of the actor, whose own collider is always ignored.
    void Rebuild(const Handle<Actor>& actor, Vector3 direction, float power, Colliders initialIgnoreList = {});
    void ResetValues(const Handle<Actor>& actor, float power, Vector3 position, Vector3 direction, bool valid);
    void CopyToSegmentsList(const std::vector<PredictedPathSegment>& more);
    void CopyToIgnoreList(const Colliders& more);

    std::optional<Vector3> End() const;
    // Up to and including that segment; a negative index means all.
    float GetPathLength(int maxSegmentIndex = -1) const;
    // -1 when the course never strikes the actor.
    int GetFirstCollisionIndexFor(const Handle<Actor>& actor) const;

    std::vector<PredictedPathSegment> segments;
    Handle<Actor> movingActor;
    Vector3 startingPosition;
    Vector3 startingDirection;
    float startingPower = 0;
    Colliders ignoreList;
    // False only for a jump whose landing is blocked.
    bool isValid = true;
};

} // namespace glimmets
