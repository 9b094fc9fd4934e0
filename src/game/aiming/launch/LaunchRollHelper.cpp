/*
 * Sets the body's drag to zero at a launch, then raises it to its original value over a set time.
 * OnLaunch starts the countdown and FixedUpdate runs it, but holds it until the push has moved the
 * body.
 */
#include "game/aiming/launch/LaunchRollHelper.h"

#include "engine/core/Time.h"
#include "game/actors/core/Actor.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/units/ActorDefaultSettings.h"
#include "game/data/Database.h"

namespace glimmets
{

REGISTER_TYPE(LaunchRollHelper, Component);

void LaunchRollHelper::Awake()
{
    actor = GetComponent<Actor>();
    rb = GetComponent<Rigidbody>();
    originalDrag = rb->Drag();
    dragTime = Database::Instance().GetItem<ActorDefaultSettings>().maxPowerSettings.GetDragTime(*actor);
    // An original drag of 0.6 over 2 seconds comes back at 0.3 a second.
    dragSpeed = originalDrag / dragTime;
}

void LaunchRollHelper::OnEnable()
{
    ActorEventManager::Instance().SubscribeToDirectEvent<ActorEvents::LaunchActor>(actor,
                                                                                   {this, &LaunchRollHelper::OnLaunch});
}

void LaunchRollHelper::OnDisable()
{
    ActorEventManager::Instance().UnsubscribeFromDirectEvent<ActorEvents::LaunchActor>(
        actor, {this, &LaunchRollHelper::OnLaunch});
}

void LaunchRollHelper::OnLaunch(const ActorEvent& event)
{
    // Without power, or on a kinematic body, no push is waited for and the countdown starts at
    // once.
    awaitsPush = event.As<LaunchActorPayload>().power > 0 && !rb->IsKinematic();
    rb->SetDrag(0);
    remainingDragTime = dragTime;
}

void LaunchRollHelper::FixedUpdate()
{
    // Once the body has moved this stays false until the next launch, so a ball that stops early
    // still gets its drag back.
    awaitsPush = awaitsPush && rb->Velocity() == Vector3::zero;
    if (remainingDragTime <= 0 || awaitsPush)
        return;
    remainingDragTime -= Time::DeltaTime();
    // The last step sets the original value outright, so no rounding error is left.
    rb->SetDrag(remainingDragTime > 0 ? Math::MoveTowards(rb->Drag(), originalDrag, Time::DeltaTime() * dragSpeed)
                                      : originalDrag);
}

} // namespace glimmets
