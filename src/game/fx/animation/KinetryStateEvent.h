#pragma once

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

namespace glimmets
{

// Calls game code back when an animator enters or leaves a state that carries a KinetryStateBroadcaster.
class KinetryStateEvent
{
public:
    enum class StateChange
    {
        Enter = 1,
        Exit = 2,
        Any = 3
    };

    static void RegisterToStateChange(Handle<Animator> animator, Callback callback, int32_t stateNameHash,
                                      StateChange stateChangeType);
    // Removes the first listener with that callback and exactly that type.
    static void UnregisterFromStateChange(Handle<Animator> animator, const Callback& callback, int32_t stateNameHash,
                                          StateChange stateChangeType);
    static void NotifyStateChange(Handle<Animator> animator, int32_t stateNameHash, StateChange stateChangeType);
    static void ClearRegistrations();

private:
    struct ListenerInfo
    {
        Callback callback;
        StateChange eventType;

        bool operator==(const ListenerInfo&) const = default;
    };

    static inline RunState<std::map<std::pair<uint64_t, int32_t>, std::vector<ListenerInfo>>> subscriptions;
};

// Reports the entry and the exit of its state to KinetryStateEvent.
class KinetryStateBroadcaster : public StateBehaviour
{
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
};

} // namespace glimmets
