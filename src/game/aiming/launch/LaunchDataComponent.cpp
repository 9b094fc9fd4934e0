/*
 * Keeps an actor's path calculator and ignore list in step with its selected ability. Two events,
 * an ability being selected and the actor being selected, both end in OnSelection, which replaces
 * the two together. Shutdown clears them and the power, so a reused actor starts afresh.
 */
#include "game/aiming/launch/LaunchDataComponent.h"

#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/abilities/slots/SelectedAbilityDataComponent.h"
#include "game/actors/core/Actor.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/aiming/path/PredictedPathCalculatorManager.h"

namespace glimmets
{

namespace
{

PredictedPathCalculatorBase& CalculatorOf(const IAbilityDataComponent& ability)
{
    const auto type = ability.AbilityXml().LaunchData().predictedPathCalculatorType;
    // Each launch ability's calculator type must be registered with the manager.
    return Require(PredictedPathCalculatorManager::Instance().Get(type), "path calculator");
}

} // namespace

REGISTER_TYPE(LaunchDataComponent);

PredictedPathCalculatorBase& LaunchDataComponent::PredictedPathCalculator() const
{
    // The fallback is looked up on each call and not stored. The ignore list is not filled by it
    // and stays empty until a launch ability is selected.
    if (predictedPathCalculator)
        return *predictedPathCalculator;
    return CalculatorOf(*MyActor()->Data().Get<AbilityInventoryDataComponent>().DefaultAbilityData());
}

// A discard drops every subscription at the actor, so these are made again at each spawn.
void LaunchDataComponent::OnInitialize()
{
    ActorEventManager& events = ActorEventManager::Instance();
    events.SubscribeToDirectEvent<ActorEvents::AbilitySelected>(MyActor(),
                                                                {this, &LaunchDataComponent::OnAbilitySelection});
    events.SubscribeToDirectEvent<ActorEvents::ActorSelected>(MyActor(),
                                                              {this, &LaunchDataComponent::OnActorSelection});
}

void LaunchDataComponent::OnShutdown()
{
    currentPower = 0;
    // The pointer does not own the calculator, so it is only forgotten, never deleted.
    predictedPathCalculator = nullptr;
    predictedPathIgnoreList.clear();
}

void LaunchDataComponent::OnAbilitySelection(const ActorEvent& event)
{
    OnSelection(*event.As<AbilityDataPayload>().abilityData);
}

void LaunchDataComponent::OnActorSelection(const ActorEvent& event)
{
    // The event also has to name this actor as the new selection; its current ability then stands
    // in for the payload's.
    if (event.As<ActorSelectionPayload>().newSelection == MyActor())
        OnSelection(*MyActor()->Data().Get<SelectedAbilityDataComponent>().CurrentAbilityData());
}

void LaunchDataComponent::OnSelection(const IAbilityDataComponent& ability)
{
    // Selecting an ability of another kind leaves the last launch ability's calculator and list in
    // place.
    if (ability.AbilityXml().UsageType() != EAbilityUsageType::Launch)
        return;
    predictedPathCalculator = &CalculatorOf(ability);
    predictedPathIgnoreList = predictedPathCalculator->GetInitialIgnoreList(MyActor());
}

} // namespace glimmets
