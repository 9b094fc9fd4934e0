/*
 * Runs a trail actor from launch to removal. TrailSpawnerReaction creates it when its own actor is
 * launched, starts the ribbon, and stops it after the launch or on a block. The trail then stays
 * as an actor of its own: TrailBehaviour counts down turn starts, reports newcomers to the owner,
 * and at the end cleans up the ribbon and discards the actor.
 */
#include "game/abilities/spawned/Trail.h"

#include "engine/physics/Collider.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/fx/effects/trails/TrailSoloBehaviour.h"

namespace glimmets
{

using namespace ActorEvents;

REGISTER_TYPE(TrailDataComponent);
REGISTER_TYPE(TrailBehaviour);

TrailActorConfiguration::TrailActorConfiguration(const Handle<Actor>& owner, int turnDuration)
    : ActorConfiguration(owner->GetTransform().Position(), Quaternion::identity), owningActor(owner),
      turnDuration(turnDuration)
{
}

void TrailActorConfiguration::ConfigureActor(Actor& actor) const
{
    ActorConfiguration::ConfigureActor(actor);
    auto& data = actor.Data().Get<TrailDataComponent>();
    data.trailOwner = owningActor;
    data.remainingTurnCount = turnDuration;
}

void TrailDataComponent::OnPostInitialize()
{
    trail = MyActor()->Data().Get<AppearanceDataComponent>().PrefabSceneObject()->GetComponent<TrailSoloBehaviour>();
    trail->Initialize(MyActor());
}

void TrailBehaviour::SubscribeToExecuteEvents()
{
    SubscribeToDirectEvent<TriggerEnter, TriggerExit>();
    SubscribeToBroadcast<StartPlayerTurn, StartEnemyTurn, BeforeStageTransition>();
}

void TrailBehaviour::OnExecute(const ActorEvent& event)
{
    if (event.Is<TriggerEnter, TriggerExit>())
        return OnContact(event.As<ColliderPayload>().colliderData->GetComponent<Actor>(), event.Is<TriggerEnter>());
    // Both sides' turn starts count, so a trail with a duration of 2 goes at the second start,
    // whichever side that is. A stage transition ends it without touching the count.
    if (event.Is<BeforeStageTransition>() || --DataSet().remainingTurnCount < 1)
    {
        DataSet().trail->CleanupTrail();
        ActorManager::Instance().DiscardActor(MyActor());
    }
}

void TrailBehaviour::OnContact(const Handle<Actor>& actor, bool entering)
{
    if (!entering)
        currentCollidingActors.erase(actor);
    else if (actor && currentCollidingActors.insert(actor).second)
        ReportToOwner(DataSet().trailOwner, actor, MyActor());
}

void TrailSpawnerReaction::SubscribeToExecuteEvents()
{
    SubscribeToDirectEvent<LaunchActor, ActorPostLaunch>();
}

void TrailSpawnerReaction::OnExecute(const ActorEvent& event)
{
    if (event.Is<ActorPostLaunch>())
        return StopTrail();
    const Handle<Actor> trailActor = ActorManager::Instance().GetNewActor(
        trailActorTag, ActorCategory::Trail, TrailActorConfiguration(MyActor(), trailTurnDuration));
    // Needs OnPostInitialize to have filled in the ribbon by the time GetNewActor returns.
    trail = trailActor->Data().Get<TrailDataComponent>().trail;
    trail->StartTrail(MyActor());
}

void TrailSpawnerReaction::StopTrail()
{
    // Taking the handle out first makes a second call do nothing.
    if (const auto laid = std::exchange(trail, {}))
        laid->StopTrail();
}

} // namespace glimmets
