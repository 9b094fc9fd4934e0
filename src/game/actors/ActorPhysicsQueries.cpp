// The part of ActorUtils that asks physics.
#include "engine/render/Camera.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ApplyDamageAction.h"
#include "game/actors/core/Layer.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/actors/physics/PhysicsDataComponent.h"
#include "game/aiming/launch/TouchSelection.h"
#include "game/foundation/MathUtil.h"
#include "game/ui/cameras/CameraManager.h"
#include "game/ui/input/TarnwickInput.h"

namespace glimmets::ActorUtils
{
namespace
{

// Turns overlapping colliders into actors. Colliders without an Actor are skipped, and duplicates
// are kept: an actor with two matching colliders is listed twice. Triggers are ignored unless the
// caller asks for them.
ActorList ActorsOverlapping(Vector3 position, float range, LayerMask layers, Triggers triggers = Triggers::Ignore)
{
    ActorList actors;
    for (const Handle<Collider>& collider : Physics::OverlapSphere(position, range, layers, triggers))
        if (const auto actor = collider->GetComponent<Actor>())
            actors.push_back(actor);
    return actors;
}

// Sweeps a sphere from one actor's position to the other's. The difference gives both direction
// and length: from (0, 0, 0) to (3, 0, 4) the sweep is 5 long. The two end actors are not filtered
// out, so callers whose layers include them must expect them in the list.
ActorList ActorsBetween(const Actor& from, const Actor& to, float radius, LayerMask layers)
{
    const Vector3 start = from.GetTransform().Position();
    const Vector3 way = to.GetTransform().Position() - start;
    ActorList actors;
    for (const RaycastHit& hit : Physics::SphereCastAll(start, radius, way, way.Magnitude(), layers, Triggers::Ignore))
        if (const auto actor = hit.collider->GetComponent<Actor>())
            actors.push_back(actor);
    return actors;
}

} // namespace

ActorList GetDestructiblesWithinRangeUsingPhysics(Vector3 position, float range)
{
    ActorList obstacles = ActorsOverlapping(position, range, Layer::Obstacle.Mask());
    // Drops the obstacles that cannot be destroyed, which share the same layer.
    std::erase_if(obstacles, std::not_fn(IsObstacleDestructible));
    return obstacles;
}

ActorList GetPowerUpsWithinRangeUsingPhysics(const Handle<Actor>& actor, float range)
{
    // Triggers are included, or a power-up whose collider is a trigger would be missed.
    return ActorsOverlapping(actor->GetTransform().Position(), range, Layer::Powerups.Mask(), Triggers::Include);
}

ActorList GetEnemiesWithinRangeUsingPhysics(const Handle<Actor>& actor, float range)
{
    return GetEnemiesWithinRangeUsingPhysics(actor->GetTransform().Position(), actor, range);
}

// The actor decides who counts as an enemy; the centre is free, so the search can be made round a
// place where the actor is not.
ActorList GetEnemiesWithinRangeUsingPhysics(Vector3 position, const Handle<Actor>& actor, float range)
{
    ActorList units = ActorsOverlapping(position, range, Layer::GlimmetMask());
    std::erase_if(units, [&](const Handle<Actor>& unit) { return !IsActorAnEnemyOf(actor, unit); });
    return units;
}

ActorList GetAlliesWithinRangeUsingPhysics(const Handle<Actor>& actor, float range)
{
    ActorList units = ActorsOverlapping(actor->GetTransform().Position(), range, Layer::GlimmetMask());
    // The sphere is centred on the actor and can meet its own collider; the first test takes it
    // out.
    std::erase_if(units, [&](const Handle<Actor>& unit) { return unit == actor || !IsActorAnAllyOf(actor, unit); });
    return units;
}

ActorList GetObstaclesBetween(const Handle<Actor>& actor, const Handle<Actor>& target, float sphereCastRadius)
{
    return ActorsBetween(*actor, *target, sphereCastRadius, Layer::Obstacle.Mask());
}

// Sight is blocked by an indestructible obstacle, or by an enemy other than the target. An ally or
// a destructible obstacle in between does not count, so a target behind either is still in sight.
bool IsTargetInSight(const Handle<Actor>& source, const Handle<Actor>& target, float radius)
{
    const auto blocks = [&](const Handle<Actor>& other) {
        if (other->Category() == ActorCategory::Obstacle)
            return !IsObstacleDestructible(other);
        return other != target && IsActorAnEnemyOf(source, other);
    };
    return std::ranges::none_of(ActorsBetween(*source, *target, radius, Layer::Obstacle.Mask() | Layer::GlimmetMask()),
                                blocks);
}

ActorList GetTargetsInSight(ActorList potentialTargets, const Handle<Actor>& sourceActor, float radius)
{
    std::erase_if(potentialTargets,
                  [&](const Handle<Actor>& target) { return !IsTargetInSight(sourceActor, target, radius); });
    return potentialTargets;
}

Handle<Actor> GetTouchSelectedActor(float raycastDistance)
{
    const Handle<Camera> camera = CameraManager::Instance().GetCameraByType(CameraTypes::Actor);
    const Vector3 touch = TarnwickInput::GetPosition(0);
    // Without an actor camera or a valid touch position there is no ray to cast. A hit on a
    // collider without a selector also ends in an empty handle.
    if (!camera || !MathUtil::IsValidVector3(touch))
        return {};
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(touch), raycastDistance, Layer::ActorSelection.Mask());
    const Handle<ActorTouchSelector> selector = hit ? hit->collider->GetComponent<ActorTouchSelector>() : nullptr;
    return selector ? selector->GetActor() : nullptr;
}

void ClearImpedingObstacles(const Handle<Actor>& actor, Vector3 location, BehaviourID behaviourId)
{
    // The actor must have a sphere collider. Its radius is scaled to the actor's size: 0.5 at a
    // scale of 1.4 searches 0.7 round the location.
    const float radius = actor->Data().Get<PhysicsDataComponent>().GetCollider().As<SphereCollider>()->Radius();
    const auto& look = Require(actor->Data().Get<AppearanceDataComponent>().CurrentAppearanceData(), "AppearanceData");
    ActorList obstacles = GetDestructiblesWithinRangeUsingPhysics(location, radius * look.scale.x);
    if (obstacles.empty())
        return;
    // The obstacles are struck with a value of 1 as true damage. The action is run on the spot and
    // not queued, so Initialize has to be called by hand before Execute.
    ApplyDamageAction strike(actor, ValuePackage::Of(1), Damage::Type::True, behaviourId, std::move(obstacles));
    strike.Initialize(actor);
    strike.Execute();
}

} // namespace glimmets::ActorUtils
