/*
 * Prepares a path, hands it to the derived calculator's BuildSegments, and offers the cast that
 * such calculators use to find what turns a ball. The two RecalculatePredictedPath methods write
 * into one shared instance, so each call overwrites the result of the last;
 * GetNewPredictedPathInstance leaves that instance alone and returns a path of its own. The ignore
 * list links the parts: Rebuild fills it, the cast skips what is on it, and TryAddHitToIgnoreList
 * extends it between casts.
 */
#include "game/aiming/path/PredictedPathCalculatorBase.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/core/Actor.h"

namespace glimmets
{

namespace
{

// A cast reports what it starts in or beside, though the ball is leaving that.
bool IsStartingContact(const RaycastHit& hit, Vector3 direction)
{
    if (hit.distance != 0)
        return false;
    // The first form is an overlap with no contact point, its normal simply set against the
    // direction. The second is a touch that the ball moves away from: a normal of (1, 0, 0) and a
    // direction of (1, 0, 0) give 1 and are skipped, while a direction of (-1, 0, 0) gives -1 and
    // still counts as a hit.
    return (hit.point == Vector3::zero && hit.normal == -direction) || Vector3::Dot(hit.normal, direction) > 0;
}

bool Lists(const PredictedPath::Colliders& colliders, const Handle<Collider>& collider)
{
    return std::ranges::find(colliders, collider) != colliders.end();
}

} // namespace

float BallRadiusOf(const Actor& actor)
{
    // Only the x scale is read, so the ball is taken to be scaled evenly.
    return actor.GetComponent<SphereCollider>()->Radius() * actor.GetTransform().LocalScale().x;
}

const std::shared_ptr<PredictedPath>& PredictedPathCalculatorBase::RecalculatePredictedPath(
    const Handle<Actor>& actor, Vector3 direction, float power, const Colliders& collidersToIgnore,
    const std::optional<RequiredTarget>& target)
{
    currentPredictedPathInstance->Rebuild(actor, direction, power, collidersToIgnore);
    BuildSegments(*currentPredictedPathInstance, target);
    return currentPredictedPathInstance;
}

const std::shared_ptr<PredictedPath>& PredictedPathCalculatorBase::RecalculatePredictedPath(const Handle<Actor>& actor,
                                                                                            float power,
                                                                                            PredictedPath maxPath)
{
    // maxPath is a copy, so it may come from the shared instance itself, whose segments Rebuild
    // clears before they are read again.
    currentPredictedPathInstance->Rebuild(actor, maxPath.startingDirection, power, maxPath.ignoreList);
    BuildSegmentsFromExistingMaxPath(*currentPredictedPathInstance, maxPath);
    return currentPredictedPathInstance;
}

std::shared_ptr<PredictedPath> PredictedPathCalculatorBase::GetNewPredictedPathInstance(
    const Handle<Actor>& actor, Vector3 direction, float power, const Colliders& collidersToIgnore,
    const std::optional<RequiredTarget>& target) const
{
    auto path = std::make_shared<PredictedPath>();
    path->Rebuild(actor, direction, power, collidersToIgnore);
    BuildSegments(*path, target);
    return path;
}

void PredictedPathCalculatorBase::BuildSegmentsFromExistingMaxPath(PredictedPath& path, const PredictedPath&) const
{
    // By default nothing of the longer path's segments is reused. Its ignore list still applies,
    // because Rebuild has already put it into the path.
    BuildSegments(path, std::nullopt);
}

std::optional<RaycastHit> PredictedPathCalculatorBase::GetFirstRedirectingHit(const PredictedPath& predictedPath,
                                                                              Vector3 origin, Vector3 direction,
                                                                              float distance, float radius,
                                                                              bool performSweepConfirmation,
                                                                              LayerMask layerMask)
{
    // The comparison with -direction in IsStartingContact needs unit length, and the overload
    // below passes a plain difference of two points.
    direction = direction.Normalized();
    const std::vector<RaycastHit> hits =
        Physics::SphereCastAll(origin, radius, direction, distance, layerMask, Triggers::Ignore);
    if (hits.empty())
        return std::nullopt;

    const Handle<Rigidbody> body = predictedPath.movingActor->GetComponent<Rigidbody>();
    std::vector<RaycastHit> sweepTestHits;
    // The sweep moves the body from where it really stands, so it can confirm only a cast that
    // begins there.
    if (performSweepConfirmation && body)
        sweepTestHits = body->SweepTestAll(direction, distance);
    const auto isConfirmed = [&](const RaycastHit& hit) {
        // A sweep that found nothing, or was not made, rejects nothing. Otherwise a hit counts
        // only if the sweep met the same collider.
        return sweepTestHits.empty() || std::ranges::any_of(sweepTestHits, [&](const RaycastHit& swept) {
                   return swept.collider == hit.collider;
               });
    };

    // Takes the first hit that passes, in the order the cast lists them. The last test leaves out
    // further colliders on the mover's own body, which the ignore list need not hold.
    for (const RaycastHit& hit : hits)
        if (!Lists(predictedPath.ignoreList, hit.collider) && !IsStartingContact(hit, direction) && isConfirmed(hit) &&
            !(body && hit.GetRigidbody() == body))
            return hit;
    return std::nullopt;
}

std::optional<RaycastHit> PredictedPathCalculatorBase::GetFirstRedirectingHit(const PredictedPath& predictedPath,
                                                                              Vector3 start, Vector3 end, float radius,
                                                                              bool performSweepConfirmation,
                                                                              LayerMask layerMask)
{
    return GetFirstRedirectingHit(predictedPath, start, end - start, Vector3::Distance(start, end), radius,
                                  performSweepConfirmation, layerMask);
}

void PredictedPathCalculatorBase::TryAddHitToIgnoreList(const std::optional<RaycastHit>& hit, Colliders& ignoreList)
{
    if (!hit || Lists(ignoreList, hit->collider) || !hit->collider->GetComponent<Actor>())
        return;
    // Only actors that can be pushed are added. Walls and kinematic actors stay where they are, so
    // the ball can strike them again later in its course.
    const Handle<Rigidbody> body = hit->collider->GetComponent<Rigidbody>();
    if (body && !body->IsKinematic())
        ignoreList.push_back(hit->collider);
}

} // namespace glimmets
