#include "game/aiming/launch/LaunchRollHelper.h"

#include "engine/core/Time.h"
#include "game/actors/core/Actor.h"
#include "game/actors/events/ActorEventManager.h"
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

void LaunchRollHelper::OnLaunch()
{
    rb->SetDrag(0);
    remainingDragTime = dragTime;
}

void LaunchRollHelper::FixedUpdate()
{
    if (remainingDragTime <= 0)
        return;
    remainingDragTime -= Time::DeltaTime();
    rb->SetDrag(remainingDragTime > 0 ? Math::MoveTowards(rb->Drag(), originalDrag, Time::DeltaTime() * dragSpeed)
                                      : originalDrag);
}

} // namespace glimmets
