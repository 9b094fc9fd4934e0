/*
 * Sorts each contact of a straight projectile into target, wall or solid obstacle, and ignores the
 * rest. A target goes to the virtual HandleHit, which reports to the owner and ends the flight
 * unless the owner lets the projectile through. The bouncing variant overrides that step: it turns
 * towards another enemy while bounces remain and the chance allows, and otherwise falls back to
 * the plain hit.
 */
#include "game/abilities/projectiles/BulletBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/abilities/actions/ActionQueue.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/core/Layer.h"
#include "game/aiming/targets/TargetCalculators.h"

namespace glimmets
{

REGISTER_TYPE(BulletBehaviour);
REGISTER_TYPE(BouncingBulletBehaviour);

void BulletBehaviour::HandleCollision(const Collider& other)
{
    SceneObject& object = other.GetObject();
    // The validator is asked first, so an accepted object counts as a hit whatever its layer.
    if (DataSet().Accepts(object))
        HandleHit(object.GetComponent<Actor>());
    else if (object.Layer() == Layer::Wall.Value())
        OnImpact();
    else if (object.Layer() == Layer::Obstacle.Value() && !other.IsTrigger())
        StrikeObstacle(object.GetComponent<Actor>());
}

void BulletBehaviour::StrikeObstacle(const Handle<Actor>& obstacle)
{
    // A null or indestructible obstacle takes no damage but still stops the bullet; a destructible
    // one takes a fixed 1.
    if (obstacle && ActorUtils::IsObstacleDestructible(obstacle))
        Actions().AddAction<ApplyDamageAction>(DataSet().owningActor, ValuePackage::Of(1), Damage::Type::True,
                                               DataSet().owningBehaviour, ActorList{obstacle});
    OnImpact();
}

void BulletBehaviour::HandleHit(const Handle<Actor>& target)
{
    if (!SendProxyEvent(target))
        OnImpact();
}

void BouncingBulletBehaviour::HandleHit(const Handle<Actor>& target)
{
    hitActors.push_back(target);
    ActionQueue(*this).PlayVfxOn(target, VFXTagActor::ProjectileHit);
    // The count is tested first, so no random number is drawn once the bounces are used up.
    const bool bounces = DataSet().RemainingBounces() > 0 && DataSet().ShouldBounce();
    const Handle<Actor> next = bounces ? FindNextTarget(target) : Handle<Actor>();
    if (!next)
        return BulletBehaviour::HandleHit(target);

    const Handle<Rigidbody> body = MyActor()->GetComponent<Rigidbody>();
    MyActor()->GetTransform().LookAt(next->GetTransform().Position());
    // Forward is read after LookAt, so the bullet keeps its speed and changes only its heading.
    body->SetVelocity(MyActor()->GetTransform().Forward() * body->Velocity().Magnitude());
    // The report goes out before RegisterBounce moves the origin, so the owner measures the leg
    // that ends here. The answer is not needed, as the bullet flies on anyway.
    SendProxyEvent(target);
    DataSet().RegisterBounce();
}

Handle<Actor> BouncingBulletBehaviour::FindNextTarget(const Handle<Actor>& lastHit)
{
    ActorList candidates = TargetCalculatorManager::Instance()
                               .Get<ClosestEnemyInSightProjectileTargetCalculator>()
                               .GetTargetActorsForProjectile(MyActor(), DataSet().owningActor);
    std::erase(candidates, lastHit);
    if (candidates.empty())
        return {};
    ActorList fresh = candidates;
    std::erase_if(fresh, [this](const auto& candidate) { return std::ranges::count(hitActors, candidate) > 0; });
    // With every candidate already hit, the record starts afresh. With enemies A and B in sight,
    // hitting A leads to B; hitting B leaves only A, so the record is cleared and the bullet
    // returns to A.
    if (fresh.empty())
        hitActors.clear();
    return ActorUtils::GetClosestActorTo(MyActor(), fresh.empty() ? candidates : fresh);
}

} // namespace glimmets
