/*
 * Bridges the actor bus to the game-wide EventManager: the handler takes the ability out of a
 * TriggeredAbilityAvailable broadcast, wraps it in AbilityDataArgs and notifies. isSubscribed
 * keeps repeated calls from registering the handler twice or removing it twice.
 */
#include "game/actors/events/ActorEventRelayManager.h"

#include "game/abilities/bases/AbilityDataComponents.h"
#include "game/actors/core/Actor.h"
#include "game/actors/events/ActorEventManager.h"

namespace glimmets
{

std::string ActorEventRelayManager::AbilityDataArgs::ToString() const
{
    // An actor tagged "Hero" with the ability class "Dash" gives "Hero_Dash".
    return abilityComponent->MyActor()->Tag() + "_" + abilityComponent->AbilityXml().AbilityClassName();
}

void ActorEventRelayManager::Subscribe()
{
    if (!std::exchange(isSubscribed, true))
        ActorEventManager::Instance().SubscribeToBroadcast<ActorEvents::TriggeredAbilityAvailable>(
            {this, &ActorEventRelayManager::OnTriggeredAbilityAvailable});
}

// The flag is cleared even when the bus is gone, because the exchange runs first. A later
// Subscribe can then register with the new bus.
void ActorEventRelayManager::Unsubscribe()
{
    // A restart may have dropped the bus already.
    if (std::exchange(isSubscribed, false) && ActorEventManager::Exists())
        ActorEventManager::Instance().UnsubscribeFromBroadcast<ActorEvents::TriggeredAbilityAvailable>(
            {this, &ActorEventRelayManager::OnTriggeredAbilityAvailable});
}

void ActorEventRelayManager::OnTriggeredAbilityAvailable(const ActorEvent& event)
{
    EventManager::NotifyEvent(TriggeredAbilityAvailableEvent,
                              AbilityDataArgs(event.As<AbilityDataPayload>().abilityData));
}

} // namespace glimmets
