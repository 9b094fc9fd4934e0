/*
 * Rolls a ball forward piece by piece: each turn casts a sphere along the current direction, ends
 * a segment where it strikes, reflects the direction there and shortens the length still to go.
 * The total length comes from ShotLengthModel, whose background tasks the constructor starts. A
 * weaker shot in the same direction can reuse the segments of a stronger one, and then only its
 * last piece is cast anew. The path's ignore list grows along the way and shapes every later cast.
 */
#include "game/aiming/path/FlatPredictedPathCalculator.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/core/Actor.h"
#include "game/actors/core/Layer.h"
#include "game/aiming/path/ShotLengthModel.h"

namespace glimmets
{

namespace
{

LayerMask RedirectingLayers()
{
    static const LayerMask layerMask =
        Layer::Wall.Mask() | Layer::Obstacle.Mask() | Layer::GlimmetMask() | Layer::Construct.Mask();
    return layerMask;
}

// The share of the remaining length that survives a bounce.
float BounceOf(const Actor& actor)
{
    // A bounciness of 0.8 leaves 0.64 of the length. Without a material nothing is left, and the
    // path ends at its first bounce.
    const Handle<PhysicsMaterial> material = actor.GetComponent<SphereCollider>()->GetMaterial();
    return material ? material->Bounciness() * material->Bounciness() : 0;
}

// A ball that strikes an actor it can push hands that actor part of its speed, and rolls on along its path only as far
// as the speed it keeps carries it: met head-on by an equal, it stops where it struck.
float LengthAfter(const PredictedPath& path, const PredictedPathSegment& segment, float remaining, float bounce)
{
    const float lengthLeft = remaining - segment.length;
    const Handle<Actor>& mover = path.movingActor;
    const Handle<Rigidbody> body = mover->GetComponent<Rigidbody>();
    const Handle<Rigidbody> struck = segment.hit && segment.CollisionActor() ? segment.hit->GetRigidbody() : nullptr;
    const Vector3 normal = segment.hit ? segment.hit->normal.WithY(0).Normalized() : Vector3::zero;
    // Walls, kinematic bodies and hits whose normal is purely vertical take the plain bounce. So
    // does a segment without a hit, which has used up its length and so leaves nothing to go on
    // with.
    if (!body || !struck || struck->IsKinematic() || struck == body || normal == Vector3::zero)
        return bounce * lengthLeft;
    const float restitution = Physics::Restitution(*mover->GetComponent<SphereCollider>(), *segment.hit->collider);
    // The part of the speed along the normal that the mover loses. With equal masses and a
    // restitution of 1 it is 2 * 1 / 2 = 1: head-on nothing is kept, while at 45 degrees the
    // sideways part remains, about 0.71 of the speed. Equal masses with a restitution of 0 give
    // 0.5, and head-on half the speed is kept.
    const float share = (1 + restitution) * struck->Mass() / (body->Mass() + struck->Mass());
    const float keptSpeed = (segment.dir - normal * (share * Vector3::Dot(segment.dir, normal))).Magnitude();
    return ShotLengthModel::GetShotLengthAfterContact(*mover, path.startingPower, lengthLeft, keptSpeed);
}

} // namespace

FlatPredictedPathCalculator::FlatPredictedPathCalculator()
{
    ShotLengthModel::StartBackgroundTasks();
}

void FlatPredictedPathCalculator::BuildSegments(PredictedPath& path, const std::optional<RequiredTarget>& target) const
{
    const float bounce = BounceOf(*path.movingActor);
    float remaining = ShotLengthModel::GetShotLengthFromPower(*path.movingActor, path.startingPower);
    bool awaitsTarget = target.has_value();
    std::vector<PredictedPathSegment>& segments = path.segments;

    while (remaining > MinShotLength && std::ssize(segments) <= MaxNumberOfSegments)
    {
        const Vector3 origin = segments.empty() ? path.startingPosition : segments.back().End();
        const Vector3 direction =
            segments.empty() ? path.startingDirection.Normalized() : GetCurrentDirection(segments);
        const PredictedPathSegment segment = CastSegment(path, origin, direction, remaining);
        if (segment.length == 0)
            return;
        // The count of segments is the index of the one about to be added. With a highest accepted
        // index of 1, the target must be struck by segment 0 or 1; if it was not, a segment 2
        // empties the whole path.
        if (awaitsTarget && std::ssize(segments) > target->maxAcceptedTargetSegmentIndex)
            return segments.clear();
        segments.push_back(segment);
        // Once struck, the target stays struck. The test of awaitsTarget also keeps an absent
        // target from being read.
        awaitsTarget = awaitsTarget && segment.CollisionActor() != target->targetActor;
        // Must follow the cast that struck the actor and precede the next one, which would
        // otherwise meet it in its old place.
        TryAddHitToIgnoreList(segment.hit, path.ignoreList);
        remaining = LengthAfter(path, segment, remaining, bounce);
    }
}

void FlatPredictedPathCalculator::BuildSegmentsFromExistingMaxPath(PredictedPath& path,
                                                                   const PredictedPath& maxPath) const
{
    float remaining = ShotLengthModel::GetShotLengthFromPower(*path.movingActor, path.startingPower);
    if (remaining > maxPath.GetPathLength())
        return path.CopyToSegmentsList(maxPath.segments);

    const float bounce = BounceOf(*path.movingActor);
    for (const PredictedPathSegment& segment : maxPath.segments)
    {
        if (remaining <= MinShotLength)
            return;
        // The shorter shot ends inside this segment, so it is cast again without the longer one's
        // hit. With segments of 4 and 3, a length of 5 and a plain bounce of 0.5, the first is
        // kept, (5 - 4) * 0.5 = 0.5 is left, and the second becomes 0.5 long.
        if (segment.length > remaining)
            return path.segments.push_back(CastSegment(path, segment.Start(), segment.dir, remaining));
        path.segments.push_back(segment);
        remaining = LengthAfter(path, segment, remaining, bounce);
    }
}

PredictedPathSegment FlatPredictedPathCalculator::CastSegment(const PredictedPath& path, Vector3 origin,
                                                              Vector3 direction, float distance)
{
    const float radius = BallRadiusOf(*path.movingActor);
    // Only at the start is the body where the cast begins.
    const bool confirm = path.segments.empty();
    return CreateSegment(
        origin, direction, distance, radius,
        GetFirstRedirectingHit(path, origin, direction, distance, radius, confirm, RedirectingLayers()));
}

Vector3 FlatPredictedPathCalculator::GetCurrentDirection(const std::vector<PredictedPathSegment>& segments)
{
    const PredictedPathSegment& last = segments.back();
    return (last.hit ? Vector3::Reflect(last.dir, last.hit->normal.WithY(0)) : last.dir).WithY(0).Normalized();
}

PredictedPathSegment FlatPredictedPathCalculator::CreateSegment(Vector3 origin, Vector3 direction, float distance,
                                                                float radius, const std::optional<RaycastHit>& hit)
{
    if (!hit)
        return {origin, origin + direction * distance};
    // The ball's centre at the moment of contact, not the point on the surface. If that is where
    // the segment began, the end is nudged on a little, since BuildSegments gives up at a segment
    // of zero length.
    Vector3 end = hit->point + hit->normal * radius;
    if (end == origin)
        end += (hit->normal + direction).Normalized() * MinShotLength;
    return {origin, end, hit};
}

PredictedPath::Colliders SmashThroughObstacleFlatPredictedPathCalculator::GetInitialIgnoreList(
    const Handle<Actor>& actor) const
{
    Colliders colliders;
    // Judged for this actor at the time of the call. Casts pass over listed colliders, so these
    // obstacles neither turn nor shorten the path.
    for (const Handle<Actor>& obstacle : ActorUtils::GetAllDestructibleObstacles())
        if (ActorUtils::IsObstacleActorDestructibleInOneHit(*actor, *obstacle))
            colliders.push_back(obstacle->GetComponent<Collider>());
    return colliders;
}

} // namespace glimmets
