// Passes one actor event on to the game-wide notifications, where the tutorial listens for it.
#pragma once

#include "game/actors/events/ActorEventPayloads.h"
#include "game/foundation/EventManager.h"

namespace glimmets
{

class ActorEventRelayManager : public Tracked
{
public:
    static constexpr std::string_view TriggeredAbilityAvailableEvent = "actorTriggeredAbilityAvailable";

    struct AbilityDataArgs : EventArgs
    {
        explicit AbilityDataArgs(Handle<IAbilityDataComponent> ability) : abilityComponent(std::move(ability)) {}
        // "<actor tag>_<ability class>"
        std::string ToString() const override;

        Handle<IAbilityDataComponent> abilityComponent;
    };

    ActorEventRelayManager() { Subscribe(); }
    ~ActorEventRelayManager() override { Unsubscribe(); }

    // Neither does anything a second time.
    void Subscribe();
    void Unsubscribe();

private:
    void OnTriggeredAbilityAvailable(const ActorEvent& event);

    bool isSubscribed = false;
};

} // namespace glimmets
