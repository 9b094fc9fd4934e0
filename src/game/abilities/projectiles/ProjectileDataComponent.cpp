/*
 * Keeps a projectile's source, remaining bounces and current starting point, and decides through
 * the validator what it may hit. OnInitialize takes a hold on the owner, so the source must be
 * assigned by then. OnShutdown gives up that hold before it clears the handle.
 */
#include "game/abilities/projectiles/ProjectileDataComponent.h"

#include "engine/physics/Rigidbody.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/aiming/targets/TargetValidators.h"

namespace glimmets
{

REGISTER_TYPE(ProjectileDataComponent);

bool ProjectileDataComponent::Accepts(SceneObject& object) const
{
    return Require(targetValidator, "target validator").IsTargetValid(owningActor, object);
}

void ProjectileDataComponent::AssignBounceData(const BounceData& data)
{
    remainingBounces = data.maxBounceCount;
    bounceChance = data.bounceChance;
    bounceChanceReduction = data.bounceChanceReduction;
}

void ProjectileDataComponent::RegisterBounce()
{
    --remainingBounces;
    // The chance shrinks by a share of what is left: 0.8 with a reduction of 0.25 becomes 0.6,
    // then 0.45.
    bounceChance *= 1 - bounceChanceReduction;
    // Distance travelled is measured from here on, so it covers only the new leg.
    origin = MyActor()->GetTransform().Position();
}

void ProjectileDataComponent::OnInitialize()
{
    // A bullet's velocity is set at launch and at a bounce, and drag would slow it in between.
    MyActor()->GetComponent<Rigidbody>()->SetDrag(0);
    ownerHold.Take(owningActor, *this);
}

void ProjectileDataComponent::OnPostInitialize()
{
    if (tintUsingOwnerElement)
        MyActor()->Data().Get<AppearanceDataComponent>().TrySetVisualElement(
            owningActor->Data().Get<ElementDataComponent>().GetElement());
}

void ProjectileDataComponent::OnShutdown()
{
    ownerHold.Release(*this);
    owningActor = {};
    origin = Vector3::zero;
}

float ProjectileProxyPayload::GetDistanceTravelled() const
{
    return (proxyActor->GetTransform().Position() - projectileData.origin).WithY(0).Magnitude();
}

} // namespace glimmets
