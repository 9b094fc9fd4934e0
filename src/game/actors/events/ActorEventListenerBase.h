// The base of behaviours, reactions and status effects. It remembers what it subscribed to, hears everything through
// OnExecute, and drops what arrives while it is blocked.
#pragma once

#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"

namespace glimmets
{

class ActorEventListenerBase : public Tracked
{
public:
    virtual const Handle<Actor>& MyActor() const = 0;
    virtual bool IsBlocked() const = 0;

    void Execute(const ActorEvent& event);

protected:
    virtual void OnExecute(const ActorEvent& event) = 0;
    virtual void SubscribeToExecuteEvents() = 0;
    void UnsubscribeFromExecuteEvents();

    // A kind that is subscribed to already is left alone.
    template <class... Kinds>
    void SubscribeToBroadcast()
    {
        (AddBroadcast(ActorEventKind::Of<Kinds>()), ...);
    }
    // At this listener's own actor.
    template <class... Kinds>
    void SubscribeToDirectEvent()
    {
        (AddDirectEvent(ActorEventKind::Of<Kinds>()), ...);
    }

private:
    void AddBroadcast(ActorEventKind kind);
    void AddDirectEvent(ActorEventKind kind);
    ActorDelegate Handler();

    std::set<ActorEventKind> broadcastEventSubscriptions;
    std::set<ActorEventKind> directEventSubscriptions;
};

} // namespace glimmets
