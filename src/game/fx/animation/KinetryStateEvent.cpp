/*
 * Keeps lists of callbacks keyed by animator id and state name hash. The broadcaster reports each
 * entry and exit under the state's short name hash, so a listener has to register with the hash of
 * the short name to be found.
 */
#include "game/fx/animation/KinetryStateEvent.h"

namespace glimmets
{

void KinetryStateEvent::RegisterToStateChange(Handle<Animator> animator, Callback callback, int32_t stateNameHash,
                                              StateChange stateChangeType)
{
    (*subscriptions)[{animator.Id(), stateNameHash}].push_back({std::move(callback), stateChangeType});
}

void KinetryStateEvent::UnregisterFromStateChange(Handle<Animator> animator, const Callback& callback,
                                                  int32_t stateNameHash, StateChange stateChangeType)
{
    const auto entry = subscriptions->find({animator.Id(), stateNameHash});
    if (entry == subscriptions->end())
        return;
    std::vector<ListenerInfo>& listeners = entry->second;
    if (const auto found = std::ranges::find(listeners, ListenerInfo{callback, stateChangeType});
        found != listeners.end())
        listeners.erase(found);
    // Dropping the empty list keeps the map from collecting keys of animators that nobody listens
    // to.
    if (listeners.empty())
        subscriptions->erase(entry);
}

void KinetryStateEvent::NotifyStateChange(Handle<Animator> animator, int32_t stateNameHash, StateChange stateChangeType)
{
    const auto entry = subscriptions->find({animator.Id(), stateNameHash});
    if (entry == subscriptions->end())
        return;
    // Walks a copy, because a callback may register or unregister and so change the list or erase
    // its entry. A listener removed meanwhile is still called this time. The types are matched as
    // bits: Any (3) & Exit (2) is 2 and calls, Enter (1) & Exit (2) is 0 and does not.
    for (const ListenerInfo& listener : std::vector(entry->second))
        if (static_cast<int>(listener.eventType) & static_cast<int>(stateChangeType))
            listener.callback();
}

void KinetryStateEvent::ClearRegistrations()
{
    subscriptions->clear();
}

REGISTER_TYPE(KinetryStateBroadcaster);

void KinetryStateBroadcaster::OnStateEnter(Animator& animator, const AnimatorStateInfo& state)
{
    KinetryStateEvent::NotifyStateChange(animator, state.shortNameHash, KinetryStateEvent::StateChange::Enter);
}

void KinetryStateBroadcaster::OnStateExit(Animator& animator, const AnimatorStateInfo& state)
{
    KinetryStateEvent::NotifyStateChange(animator, state.shortNameHash, KinetryStateEvent::StateChange::Exit);
}

} // namespace glimmets
