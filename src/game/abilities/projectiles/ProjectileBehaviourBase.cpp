/*
 * Runs the life that projectiles share, driven by three direct events. Spawning records the origin
 * and plays the muzzle flash, a trigger contact goes to the subclass's HandleCollision, and
 * leaving the hit animation state queues the discard. Subclasses call OnImpact to end the flight
 * and SendProxyEvent to tell the owner about a hit.
 */
#include "game/abilities/projectiles/ProjectileBehaviourBase.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/abilities/actions/ActionQueue.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/creation/DiscardActorAction.h"
#include "game/fx/animation/AnimStateID.h"
#include "game/fx/effects/VFXDataComponent.h"

namespace glimmets
{

using namespace ActorEvents;

void ProjectileBehaviourBase::SubscribeToExecuteEvents()
{
    SubscribeToDirectEvent<ActorSpawned, TriggerEnter, AnimationExitStateEvent>();
}

void ProjectileBehaviourBase::OnExecute(const ActorEvent& event)
{
    if (event.Is<ActorSpawned>())
    {
        DataSet().origin = MyActor()->GetTransform().Position();
        TryPlayMuzzleFlashVfx();
    }
    else if (event.Is<TriggerEnter>())
        HandleCollision(*event.As<ColliderPayload>().colliderData);
    else if (event.As<AnimationExitStateEventPayload>().animStateID == AnimStateID::ProjectileHit)
        Actions().AddAction<DiscardActorAction>(MyActor());
}

void ProjectileBehaviourBase::TryPlayMuzzleFlashVfx()
{
    const auto* effects = MyActor()->Data().TryGet<VFXDataComponent>();
    if (!effects || !effects->ContainsVfxTag(VFXTagActor::MuzzleFlash))
        return;
    PlayVFXAction& flash = ActionQueue(*this).PlayVfxAt(MyActor(), VFXTagActor::MuzzleFlash);
    // The element comes from the owner, not from the projectile's own data.
    flash.element = DataSet().owningActor->Data().Get<ElementDataComponent>().GetElement();
    flash.vfxRotation = MyActor()->GetTransform().Rotation();
}

void ProjectileBehaviourBase::OnImpact()
{
    MyActor()->GetComponent<Rigidbody>()->SetVelocity(Vector3::zero);
    // The actor stays until its hit animation is over, so the collider goes off now to keep it
    // from hitting more while that plays.
    MyActor()->GetComponent<Collider>()->SetEnabled(false);
    ActorEventManager::Instance().FireDirectEventAndBroadcast<ActorDeath>(MyActor(), BasicActorPayload(MyActor()));
}

bool ProjectileBehaviourBase::SendProxyEvent(const Handle<Actor>& target)
{
    ProjectileProxyPayload report(target, DataSet());
    // The report lives on the stack and its flag is read right after the call, so a listener must
    // answer during the event. With no answer the flag stays false and a bullet stops.
    ActorEventManager::Instance().FireDirectEvent<BehaviourProxy>(DataSet().owningActor, report);
    return report.passesThrough;
}

} // namespace glimmets
