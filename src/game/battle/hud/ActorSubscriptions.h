// The actor events that one widget listens to, kept together so that it can stop hearing them all at once.
#pragma once

#include "game/actors/events/ActorEventManager.h"

namespace glimmets
{

class ActorSubscriptions
{
public:
    template <class Kind>
    void Broadcast(const ActorDelegate& handler)
    {
        ActorEventManager::Instance().SubscribeToBroadcast<Kind>(handler);
        entries.push_back({ActorEventKind::Of<Kind>(), std::nullopt, handler});
    }

    template <class Kind>
    void Direct(const Handle<Actor>& actor, const ActorDelegate& handler)
    {
        ActorEventManager::Instance().SubscribeToDirectEvent<Kind>(actor, handler);
        entries.push_back({ActorEventKind::Of<Kind>(), actor, handler});
    }

    void Clear();

private:
    struct Entry
    {
        ActorEventKind kind;
        std::optional<Handle<Actor>> actor;
        ActorDelegate handler;
    };

    std::vector<Entry> entries;
};

} // namespace glimmets
