/*
 * Registers a dependant with the owner's DeathDataComponent and takes it off again, and passes
 * contacts to the owner as BehaviourProxy events.
 */
#include "game/abilities/spawned/OwnerLink.h"

#include "game/actors/combat/DeathDataComponent.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"

namespace glimmets
{

void OwnerHold::Take(const Handle<Actor>& owner, const DataComponent& dependant)
{
    ownerDeathData = owner->Data().Get<DeathDataComponent>();
    ownerDeathData->RegisterDependant(&dependant);
}

void OwnerHold::Release(const DataComponent& dependant)
{
    // The handle is emptied first, so a second Release, or one without a Take, does nothing.
    if (const auto held = std::exchange(ownerDeathData, {}))
        held->UnregisterDependant(&dependant);
}

void ReportToOwner(const Handle<Actor>& owner, const Handle<Actor>& target, const Handle<Actor>& proxy)
{
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::BehaviourProxy>(owner, ProxyPayload(target, proxy));
}

} // namespace glimmets
