// The bus that all battle logic talks through. A handler listens at one actor (direct) or to everyone (broadcast).
// A fire is synchronous and calls the list as it stood when the fire began; a handler that throws ends it. Firing
// allocates nothing. The shared bases of the kinds are no event: subscribing to one throws.
//     ActorEventManager::Instance().FireDirectEvent<ActorEvents::ActorHealthChange>(actor, FloatPayload(-3));
#pragma once

#include "game/actors/events/ActorEvent.h"
#include "game/foundation/Singleton.h"

namespace glimmets
{

class Actor;

class ActorEventManager : public Singleton<ActorEventManager>
{
public:
    void SubscribeToBroadcast(ActorEventKind kind, ActorDelegate subscription);
    void UnsubscribeFromBroadcast(ActorEventKind kind, const ActorDelegate& subscription);
    void SubscribeToDirectEvent(ActorEventKind kind, const Handle<Actor>& target, ActorDelegate subscription);
    void UnsubscribeFromDirectEvent(ActorEventKind kind, const Handle<Actor>& target,
                                    const ActorDelegate& subscription);
    void UnsubscribeAllDirectEventsForActor(const Handle<Actor>& actor);
    void FireBroadcastEvent(ActorEventKind kind, PayloadRef payload = {});
    void FireDirectEvent(ActorEventKind kind, const Handle<Actor>& targetActor, PayloadRef payload = {});

    template <class Kind>
    void SubscribeToBroadcast(ActorDelegate subscription)
    {
        SubscribeToBroadcast(ActorEventKind::Of<Kind>(), std::move(subscription));
    }
    template <class Kind>
    void UnsubscribeFromBroadcast(const ActorDelegate& subscription)
    {
        UnsubscribeFromBroadcast(ActorEventKind::Of<Kind>(), subscription);
    }
    template <class Kind>
    void SubscribeToDirectEvent(const Handle<Actor>& target, ActorDelegate subscription)
    {
        SubscribeToDirectEvent(ActorEventKind::Of<Kind>(), target, std::move(subscription));
    }
    template <class Kind>
    void UnsubscribeFromDirectEvent(const Handle<Actor>& target, const ActorDelegate& subscription)
    {
        UnsubscribeFromDirectEvent(ActorEventKind::Of<Kind>(), target, subscription);
    }
    template <class Kind>
    void FireBroadcastEvent(PayloadRef payload = {})
    {
        FireBroadcastEvent(ActorEventKind::Of<Kind>(), payload);
    }
    template <class Kind>
    void FireDirectEvent(const Handle<Actor>& targetActor, PayloadRef payload = {})
    {
        FireDirectEvent(ActorEventKind::Of<Kind>(), targetActor, payload);
    }
    template <class Kind>
    void FireDirectEventAndBroadcast(const Handle<Actor>& targetActor, PayloadRef payload = {})
    {
        FireDirectEvent<Kind>(targetActor, payload);
        FireBroadcastEvent<Kind>(payload);
    }

    // The registrations of one kind: its broadcasts, or its direct events at one actor.
    size_t GetSubscriptionCount(ActorEventKind kind) const;
    size_t GetSubscriptionCount(ActorEventKind kind, const Handle<Actor>& target) const;
    template <class Kind>
    size_t GetSubscriptionCount() const
    {
        return GetSubscriptionCount(ActorEventKind::Of<Kind>());
    }
    template <class Kind>
    size_t GetSubscriptionCount(const Handle<Actor>& target) const
    {
        return GetSubscriptionCount(ActorEventKind::Of<Kind>(), target);
    }
    // Live registrations of every kind, direct and broadcast: what is left over shows a listener that never left.
    size_t TotalSubscriptionCount() const;

private:
    using HandlerTable = std::map<ActorEventKind, Event<const ActorEvent&>>;

    static size_t Count(const HandlerTable& table, ActorEventKind kind);
    static void Unsubscribe(HandlerTable& table, ActorEventKind kind, const ActorDelegate& subscription);
    static void Fire(const HandlerTable& table, ActorEventKind kind, PayloadRef payload);

    HandlerTable broadcastDictionary;
    std::unordered_map<Handle<Actor>, HandlerTable> directEventLibrary;
};

} // namespace glimmets
