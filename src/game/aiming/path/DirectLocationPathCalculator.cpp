/*
 * Builds the path of a jump: a sphere cast finds the first wall on the way, the landing is pulled
 * back to it, and an overlap test there decides whether the path is valid. Only walls matter on
 * the way; the other layers count at the landing alone.
 */
#include "game/aiming/path/DirectLocationPathCalculator.h"

#include "engine/physics/Collider.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/core/Actor.h"
#include "game/actors/core/Layer.h"

namespace glimmets
{

namespace
{

bool IsLandingFree(Actor& jumper, Vector3 landing, float radius)
{
    const LayerMask invalidLocationLayerMask = Layer::Construct.Mask() | Layer::Obstacle.Mask() | Layer::GlimmetMask();
    const auto givesWay = [&](const Handle<Collider>& collider) {
        // A collider without an actor blocks the landing. The jumper's own does not, so a jump of
        // zero power is not refused because of itself.
        const Handle<Actor> other = collider->GetComponent<Actor>();
        return other && (other == &jumper || (other->Category() == ActorCategory::Obstacle &&
                                              ActorUtils::IsObstacleActorDestructibleInOneHit(jumper, *other)));
    };
    return std::ranges::all_of(Physics::OverlapSphere(landing, radius, invalidLocationLayerMask, Triggers::Ignore),
                               givesWay);
}

} // namespace

void DirectLocationPathCalculator::BuildSegments(PredictedPath& path, const std::optional<RequiredTarget>&) const
{
    Actor& jumper = *path.movingActor;
    const Vector3 start = jumper.GetTransform().Position();
    const float radius = jumper.GetComponent<SphereCollider>()->Radius();
    const Vector3 direction = path.startingDirection.Normalized();

    Vector3 landing = start + direction * path.startingPower;
    // The landing is where the sphere's centre is when it touches the wall, one radius out from
    // the point struck.
    if (const auto wall =
            Physics::SphereCast(start, radius, direction, path.startingPower, Layer::Wall.Mask(), Triggers::Ignore))
        landing = wall->point + wall->normal * radius;
    path.isValid = IsLandingFree(jumper, landing, radius);
    path.segments.emplace_back(start, landing);
}

} // namespace glimmets
