/*
 * Works out one heal and gives it to one actor. Execute builds the Healing first, because the
 * collection payload handed to both actors' listeners is made from it. What they contribute joins
 * the action's own modifiers, and only then is the result computed. The health is added before the
 * two closing events and the flyaway text, which all use that one result.
 */
#include "game/actors/combat/ApplyHealAction.h"

#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/core/Actor.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/fx/texts/FlyawayManager.h"

namespace glimmets
{

ApplyHealAction::ApplyHealAction(Handle<Actor> healingActor, Handle<Actor> actorToBeHealed, StatPackage amount,
                                 Healing::Attributes healingAttributes)
    : healingActor(std::move(healingActor)), actorToBeHealed(std::move(actorToBeHealed)),
      healingAbilityStat(std::move(amount)), healingAttributes(healingAttributes)
{
}

void ApplyHealAction::Execute()
{
    auto& bus = ActorEventManager::Instance();
    Healing healing(healingActor, Require(healingAbilityStat, "healing amount"), healingAttributes);
    HealingModifierCollectionPayload collection(healingActor, actorToBeHealed, healing);
    bus.FireDirectEvent<ActorEvents::CollectHealingModifiersOnApply>(healingActor, collection);
    bus.FireDirectEvent<ActorEvents::CollectHealingModifiersOnReceive>(actorToBeHealed, collection);
    // The collected modifiers go behind those added before Execute, and stay in the action's list
    // afterwards.
    AddModifiers(collection.GetModifiers());

    HealingPayload payload(healing.GetResultForTarget(actorToBeHealed, healingModifiers));
    actorToBeHealed->Data().Get<HealthDataComponent>().AddHealth(payload.healingResult->finalHealing);
    bus.FireDirectEvent<ActorEvents::ApplyHealing>(healingActor, payload);
    bus.FireDirectEvent<ActorEvents::ReceiveHealing>(actorToBeHealed, payload);
    // Shows the computed healing, whatever AddHealth made of it.
    FlyawayManager::ShowHealingFlyaway(*actorToBeHealed, payload.healingResult->finalHealing);
}

} // namespace glimmets
