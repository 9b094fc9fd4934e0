/*
 * Turns actor events into calls of one virtual hook per class. Each direct child of PassiveAbility
 * subscribes to one more event than its base, and its OnExecute hands the event to the base before
 * picking out its own kind. CounterPassiveAbility sits on top of the contact passive and narrows
 * it further.
 */
#include "game/abilities/shared/EventPassives.h"

#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"

namespace glimmets
{

bool OnHitPassiveAbility::IsByDefaultAbility(const DamageResult& hit) const
{
    // Compares the hit's source with the class id of the default ability in the actor's inventory,
    // looked up afresh on each call.
    const auto& defaultAbility = MyActor()->Data().Get<AbilityInventoryDataComponent>().DefaultAbilityData();
    return hit.DamageSource() == BehaviourID(defaultAbility->AbilityXml().AbilityClassType().Id());
}

void OnHitPassiveAbility::SubscribeToExecuteEvents()
{
    PassiveAbility::SubscribeToExecuteEvents();
    SubscribeToDirectEvent<ActorEvents::ApplyDamage>();
}

void OnHitPassiveAbility::OnExecute(const ActorEvent& event)
{
    PassiveAbility::OnExecute(event);
    // Events that the base subscribed to arrive here as well, so the kind is checked before the
    // payload is read.
    if (event.Is<ActorEvents::ApplyDamage>())
        OnDamageDealt(*event.As<DamagePayload>().damageResult);
}

bool OnContactPassiveAbility::IsOwnTurn() const
{
    return GameStateManager::Arena().turnData.IsActorSelected(MyActor());
}

void OnContactPassiveAbility::SubscribeToExecuteEvents()
{
    PassiveAbility::SubscribeToExecuteEvents();
    SubscribeToDirectEvent<ActorEvents::CollisionEnter>();
}

void OnContactPassiveAbility::OnExecute(const ActorEvent& event)
{
    PassiveAbility::OnExecute(event);
    if (!event.Is<ActorEvents::CollisionEnter>())
        return;
    // A collision that yields no actor gives an empty handle and ends here.
    if (const Handle<Actor> other = event.As<CollisionPayload>().TryGetCollidedActor())
        OnContact(other);
}

void CounterPassiveAbility::OnContact(const Handle<Actor>& other)
{
    if (!IsOwnTurn() && ActorUtils::IsActorAnEnemyOf(MyActor(), other))
        Counter(other);
}

void OnLandingPassiveAbility::SubscribeToExecuteEvents()
{
    PassiveAbility::SubscribeToExecuteEvents();
    SubscribeToDirectEvent<ActorEvents::JumperLanded>();
}

void OnLandingPassiveAbility::OnExecute(const ActorEvent& event)
{
    PassiveAbility::OnExecute(event);
    if (!event.Is<ActorEvents::JumperLanded>())
        return;
    // The radius comes with the landing event, not from the passive's own data.
    const float reach = event.As<JumperLandedPayload>().aoeRadius;
    for (const Handle<Actor>& ally : ActorUtils::GetAlliesWithinRangeUsingPhysics(MyActor(), reach))
        OnLandedNear(ally);
    // Called outside the loop, so the hook runs for the jumper even when no ally is in reach.
    OnLandedNear(MyActor());
}

} // namespace glimmets
