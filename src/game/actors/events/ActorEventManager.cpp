/*
 * Routes actor events to handlers through two stores: one table for broadcasts, and one table per
 * target actor for direct events. Both map a kind to a combined delegate, so subscribing, firing,
 * counting and removing share the same helpers. A lookup that finds nothing is normal throughout:
 * firing does nothing and counts are zero.
 */
#include "game/actors/events/ActorEventManager.h"

namespace glimmets
{

namespace
{

// Kinds are matched exactly, so a handler on a shared base would not hear the events derived from
// it. Throwing here exposes the mistake at the subscription.
void RequireConcrete(ActorEventKind kind)
{
    if (kind.IsAbstract())
        throw ArgumentError(fmt::format("{} is no event of its own, and cannot be subscribed to", kind.Name()));
}

} // namespace

void ActorEventManager::SubscribeToBroadcast(ActorEventKind kind, ActorDelegate subscription)
{
    RequireConcrete(kind);
    broadcastDictionary[kind] += std::move(subscription);
}

void ActorEventManager::UnsubscribeFromBroadcast(ActorEventKind kind, const ActorDelegate& subscription)
{
    Unsubscribe(broadcastDictionary, kind, subscription);
}

void ActorEventManager::SubscribeToDirectEvent(ActorEventKind kind, const Handle<Actor>& target,
                                               ActorDelegate subscription)
{
    RequireConcrete(kind);
    // Checked before the library is touched, so a refused subscription leaves no entry behind.
    if (!target)
        throw ArgumentError(fmt::format("A direct subscription to {} needs a target actor", kind.Name()));
    directEventLibrary[target][kind] += std::move(subscription);
}

void ActorEventManager::UnsubscribeFromDirectEvent(ActorEventKind kind, const Handle<Actor>& target,
                                                   const ActorDelegate& subscription)
{
    // The table may be gone already, after UnsubscribeAllDirectEventsForActor; a listener that
    // cleans up later then passes without error.
    if (const auto table = directEventLibrary.find(target); table != directEventLibrary.end())
        Unsubscribe(table->second, kind, subscription);
}

void ActorEventManager::UnsubscribeAllDirectEventsForActor(const Handle<Actor>& actor)
{
    // Drops the handlers of every kind at once. Broadcast subscriptions made by the actor's
    // listeners are not affected.
    directEventLibrary.erase(actor);
}

void ActorEventManager::FireBroadcastEvent(ActorEventKind kind, PayloadRef payload)
{
    Fire(broadcastDictionary, kind, payload);
}

void ActorEventManager::FireDirectEvent(ActorEventKind kind, const Handle<Actor>& targetActor, PayloadRef payload)
{
    if (const auto table = directEventLibrary.find(targetActor); table != directEventLibrary.end())
        Fire(table->second, kind, payload);
}

size_t ActorEventManager::GetSubscriptionCount(ActorEventKind kind) const
{
    return Count(broadcastDictionary, kind);
}

size_t ActorEventManager::GetSubscriptionCount(ActorEventKind kind, const Handle<Actor>& target) const
{
    const auto table = directEventLibrary.find(target);
    return table == directEventLibrary.end() ? 0 : Count(table->second, kind);
}

// Counts handlers, not kinds: two on one broadcast kind and one direct handler at each of two
// actors make 4.
size_t ActorEventManager::TotalSubscriptionCount() const
{
    size_t count = 0;
    const auto add = [&count](const HandlerTable& table) {
        for (const auto& [kind, handlers] : table)
            count += handlers.Count();
    };
    add(broadcastDictionary);
    for (const auto& [actor, table] : directEventLibrary)
        add(table);
    return count;
}

size_t ActorEventManager::Count(const HandlerTable& table, ActorEventKind kind)
{
    const auto handlers = table.find(kind);
    return handlers == table.end() ? 0 : handlers->second.Count();
}

void ActorEventManager::Unsubscribe(HandlerTable& table, ActorEventKind kind, const ActorDelegate& subscription)
{
    const auto handlers = table.find(kind);
    if (handlers == table.end())
        return;
    handlers->second -= subscription;
    // A kind whose last handler has left loses its entry, so the table lists only kinds that
    // someone listens to.
    if (!handlers->second)
        table.erase(handlers);
}

void ActorEventManager::Fire(const HandlerTable& table, ActorEventKind kind, PayloadRef payload)
{
    // The payload pointer is handed on as it came, null included, so a handler that may meet an
    // event without one should use TryAs, since As throws.
    if (const auto handlers = table.find(kind); handlers != table.end())
        handlers->second(ActorEvent{kind, payload.payload});
}

} // namespace glimmets
