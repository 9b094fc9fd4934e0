#include "game/actors/events/ActorEventListenerBase.h"

namespace glimmets
{

ActorDelegate ActorEventListenerBase::Handler()
{
    return {this, &ActorEventListenerBase::Execute};
}

void ActorEventListenerBase::Execute(const ActorEvent& event)
{
    if (!IsBlocked())
        OnExecute(event);
}

void ActorEventListenerBase::AddBroadcast(ActorEventKind kind)
{
    if (broadcastEventSubscriptions.insert(kind).second)
        ActorEventManager::Instance().SubscribeToBroadcast(kind, Handler());
}

void ActorEventListenerBase::AddDirectEvent(ActorEventKind kind)
{
    if (directEventSubscriptions.insert(kind).second)
        ActorEventManager::Instance().SubscribeToDirectEvent(kind, MyActor(), Handler());
}

void ActorEventListenerBase::UnsubscribeFromExecuteEvents()
{
    for (const ActorEventKind kind : std::exchange(broadcastEventSubscriptions, {}))
        ActorEventManager::Instance().UnsubscribeFromBroadcast(kind, Handler());
    for (const ActorEventKind kind : std::exchange(directEventSubscriptions, {}))
        ActorEventManager::Instance().UnsubscribeFromDirectEvent(kind, MyActor(), Handler());
}

} // namespace glimmets
