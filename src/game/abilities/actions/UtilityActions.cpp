/*
 * Applies small changes that have waited in an action list: it fires an event, raises a shield or
 * adds a stat modifier, in each case on components or managers looked up when the action runs.
 */
#include "game/abilities/actions/UtilityActions.h"

#include "game/actors/combat/ShieldDataComponent.h"
#include "game/actors/core/Actor.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/stats/StatDataComponent.h"

namespace glimmets
{

void FireEventAction::Execute()
{
    if (directEvent)
        ActorEventManager::Instance().FireDirectEvent(eventType, targetActorForDirectEvent, eventPayload.get());
    if (broadcastEvent)
        ActorEventManager::Instance().FireBroadcastEvent(eventType, eventPayload.get());
}

void AddShieldAction::Execute()
{
    // The amount is evaluated here and not when the action was queued.
    targetActor->Data().Get<ShieldDataComponent>().IncreaseShield(shieldAbilityStat->GetValue());
}

void AddStatModifierAction::Execute()
{
    actorToModify->Data().Get<StatDataComponent>().AddModifier(modifier);
}

} // namespace glimmets
