/*
 * Undoes the subscriptions made through Broadcast and Direct. The list is emptied first, so a
 * nested call to Clear finds nothing to undo twice.
 */
#include "game/battle/hud/ActorSubscriptions.h"

#include "game/actors/core/Actor.h"

namespace glimmets
{

void ActorSubscriptions::Clear()
{
    for (const Entry& entry : std::exchange(entries, {}))
    {
        // Tests the optional, not the handle in it: a direct entry stays direct even if its actor
        // is gone.
        if (entry.actor)
            ActorEventManager::Instance().UnsubscribeFromDirectEvent(entry.kind, *entry.actor, entry.handler);
        else
            ActorEventManager::Instance().UnsubscribeFromBroadcast(entry.kind, entry.handler);
    }
}

} // namespace glimmets
