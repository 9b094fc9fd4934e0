/*
 * Pairs each subscription at the event manager with a note of its kind, so that all of them can be
 * undone in one call. Every event enters through the same handler, which passes it on unless the
 * listener is blocked.
 */
#include "game/actors/events/ActorEventListenerBase.h"

namespace glimmets
{

ActorDelegate ActorEventListenerBase::Handler()
{
    // Built anew on each call; unsubscribing relies on it comparing equal to the one that was
    // subscribed.
    return {this, &ActorEventListenerBase::Execute};
}

void ActorEventListenerBase::Execute(const ActorEvent& event)
{
    if (!IsBlocked())
        OnExecute(event);
}

// A kind is noted only once the bus has taken the subscription, so one that failed can be made again.
void ActorEventListenerBase::AddBroadcast(ActorEventKind kind)
{
    if (broadcastEventSubscriptions.contains(kind))
        return;
    ActorEventManager::Instance().SubscribeToBroadcast(kind, Handler());
    broadcastEventSubscriptions.insert(kind);
}

void ActorEventListenerBase::AddDirectEvent(ActorEventKind kind)
{
    if (directEventSubscriptions.contains(kind))
        return;
    ActorEventManager::Instance().SubscribeToDirectEvent(kind, MyActor(), Handler());
    directEventSubscriptions.insert(kind);
}

void ActorEventListenerBase::UnsubscribeFromExecuteEvents()
{
    // The sets are emptied as they are taken, so a second call finds nothing to undo.
    for (const ActorEventKind kind : std::exchange(broadcastEventSubscriptions, {}))
        ActorEventManager::Instance().UnsubscribeFromBroadcast(kind, Handler());
    for (const ActorEventKind kind : std::exchange(directEventSubscriptions, {}))
        ActorEventManager::Instance().UnsubscribeFromDirectEvent(kind, MyActor(), Handler());
}

} // namespace glimmets
