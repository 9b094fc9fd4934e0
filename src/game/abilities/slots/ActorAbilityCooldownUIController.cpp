/*
 * Drives a countdown label and an animator from the cooldown events of one actor's primary
 * triggered ability. Initialize subscribes, the callbacks update the display, and Shutdown takes
 * back the same subscriptions. Control also flows the other way: when the animator enters or
 * leaves certain states, the battle wait is held or released.
 */
#include "game/abilities/slots/ActorAbilityCooldownUIController.h"

#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/foundation/MathUtil.h"
#include "game/fx/animation/KinetryStateEvent.h"

namespace glimmets
{

REGISTER_TYPE(ActorAbilityCooldownUIController);

namespace
{

using Self = ActorAbilityCooldownUIController;
using enum KinetryStateEvent::StateChange;

// Initialize and Shutdown both walk this list, so a state added here is registered and
// unregistered alike.
constexpr std::array animatingStates{HashName("CountDown"), HashName("AbilityAlert")};

} // namespace

void ActorAbilityCooldownUIController::Describe(Type<ActorAbilityCooldownUIController>& type)
{
    type.Field("animator", &Self::animator);
    type.Field("countdownLabel", &Self::countdownLabel);
}

void ActorAbilityCooldownUIController::Initialize(const Handle<Actor>& owner)
{
    actor = owner;
    primaryTriggeredAbilityData = actor->Data().Get<AbilityInventoryDataComponent>().PrimaryTriggeredAbilityData();
    // Set before the early return, so that a controller reused for an actor without the ability is
    // switched off too.
    animator->SetBool("Active", !!primaryTriggeredAbilityData);
    if (!primaryTriggeredAbilityData)
        return;
    // The callbacks run only on later events, so the starting number has to be written here.
    ShowRemainingCooldown();
    primaryTriggeredAbilityData->OnCooldownDecrement += {this, &Self::OnAdvanceCooldown};
    primaryTriggeredAbilityData->OnCooldownIncrement += {this, &Self::ShowRemainingCooldown};
    auto& bus = ActorEventManager::Instance();
    bus.SubscribeToDirectEvent<ActorEvents::TriggeredAbilityInitiated>(actor, {this, &Self::OnAbilityInitiated});
    bus.SubscribeToDirectEvent<ActorEvents::ActorDeath>(actor, {this, &Self::OnActorDeath});
    for (const int32_t state : animatingStates)
    {
        KinetryStateEvent::RegisterToStateChange(animator, {this, &Self::OnCounterAnimationStart}, state, Enter);
        KinetryStateEvent::RegisterToStateChange(animator, {this, &Self::OnCounterAnimationEnd}, state, Exit);
    }
}

void ActorAbilityCooldownUIController::Shutdown()
{
    // Emptying the field first makes a second call skip the block, as does an Initialize that
    // returned early and subscribed to nothing. The local handle still reaches the events.
    if (const auto ability = std::exchange(primaryTriggeredAbilityData, {}))
    {
        ability->OnCooldownDecrement.RemoveAll(this);
        ability->OnCooldownIncrement.RemoveAll(this);
        auto& bus = ActorEventManager::Instance();
        bus.UnsubscribeFromDirectEvent<ActorEvents::TriggeredAbilityInitiated>(actor,
                                                                               {this, &Self::OnAbilityInitiated});
        bus.UnsubscribeFromDirectEvent<ActorEvents::ActorDeath>(actor, {this, &Self::OnActorDeath});
        for (const int32_t state : animatingStates)
        {
            KinetryStateEvent::UnregisterFromStateChange(animator, {this, &Self::OnCounterAnimationStart}, state,
                                                         Enter);
            KinetryStateEvent::UnregisterFromStateChange(animator, {this, &Self::OnCounterAnimationEnd}, state, Exit);
        }
    }
    // The exit callbacks are gone by now, so an animation cut short could no longer release the
    // battle by itself. The actor is cleared after the unsubscribing, which needs it.
    battleWait.Release();
    actor = {};
}

void ActorAbilityCooldownUIController::LateUpdate()
{
    if (actor)
        GetTransform().SetPosition(MathUtil::WorldToHudPos(actor->GetTransform().Position()));
}

void ActorAbilityCooldownUIController::OnAdvanceCooldown()
{
    // This must come first because it sets Ready to false. If the count falls from 3 to 2 and the
    // ability is not ready, the label reads 2 and the Countdown trigger fires.
    ShowRemainingCooldown();
    if (primaryTriggeredAbilityData->AbilityIsReady())
        animator->SetBool("Ready", true);
    else
        animator->SetTrigger("Countdown");
}

void ActorAbilityCooldownUIController::OnAbilityInitiated(const ActorEvent& event)
{
    // The event can concern another ability of the same actor, which must not change this counter.
    // The label takes the full cooldown from the XML, so it does not depend on whether the ability
    // has already restarted its own count.
    const auto* payload = event.TryAs<AbilityDataPayload>();
    if (payload && payload->abilityData == Handle<IAbilityDataComponent>(primaryTriggeredAbilityData))
        ShowRecharging(primaryTriggeredAbilityData->AbilityXml().cooldown);
}

void ActorAbilityCooldownUIController::ShowRemainingCooldown()
{
    ShowRecharging(primaryTriggeredAbilityData->RemainingCooldown());
}

void ActorAbilityCooldownUIController::ShowRecharging(int turns)
{
    animator->SetBool("Ready", false);
    countdownLabel->SetText(std::to_string(turns));
}

} // namespace glimmets
