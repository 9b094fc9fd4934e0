/*
 * Delays the discarding of a dead actor until two things have happened, in either order: the turn
 * has ended and the last dependant has gone. OnTurnEnd and UnregisterDependant each report one of
 * them and call DiscardIfReady, so whichever comes last triggers the discard. StopWaiting undoes
 * the whole wait, including the changed name.
 */
#include "game/actors/combat/DeathDataComponent.h"

#include "engine/core/Format.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/events/ActorEventManager.h"

namespace glimmets
{

REGISTER_TYPE(DeathDataComponent);

void DeathDataComponent::DiscardActorWhenReady()
{
    // Tests and sets the flag in one step, so that a second call neither subscribes again nor
    // takes the marked name for the original.
    if (std::exchange(waitingToDiscard, true))
        return;
    waitingForTurnToEnd = true;
    auto& bus = ActorEventManager::Instance();
    bus.SubscribeToBroadcast<ActorEvents::ActorTurnEnd>({this, &DeathDataComponent::OnTurnEnd});
    // Once someone else is discarding the actor, its last dependant must not do so as well.
    bus.SubscribeToDirectEvent<ActorEvents::ActorDiscarded>(MyActor(), {this, &DeathDataComponent::StopWaiting});
    originalName = MyActor()->Name();
    MyActor()->SetName(Format("{0} (Dead)", originalName));
}

// Also runs while the actor is alive; DiscardIfReady then returns, as waitingToDiscard is false.
void DeathDataComponent::UnregisterDependant(const void* dependant)
{
    dependants.Unregister(dependant);
    DiscardIfReady();
}

void DeathDataComponent::OnTurnEnd()
{
    StopWaitingForTurn();
    DiscardIfReady();
}

void DeathDataComponent::DiscardIfReady()
{
    if (!waitingToDiscard || waitingForTurnToEnd || dependants.HasReferences())
        return;
    // Ends the wait before the discard, so that a StopWaiting set off by the discard itself finds
    // nothing left to do.
    StopWaiting();
    ActorManager::Instance().DiscardActor(MyActor());
}

void DeathDataComponent::StopWaiting()
{
    StopWaitingForTurn();
    if (std::exchange(waitingToDiscard, false))
        MyActor()->SetName(originalName);
}

// The flag doubles as the record of the turn subscription, so it is cancelled just once however
// often this runs.
void DeathDataComponent::StopWaitingForTurn()
{
    if (std::exchange(waitingForTurnToEnd, false))
        ActorEventManager::Instance().UnsubscribeFromBroadcast<ActorEvents::ActorTurnEnd>(
            {this, &DeathDataComponent::OnTurnEnd});
}

} // namespace glimmets
