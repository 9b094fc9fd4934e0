/*
 * Tracks the one ability that an actor has selected and, while an arena is active, blocks the
 * behaviours of those passed over. A new selection blocks the old ability, unblocks the new one
 * and then announces the change. Selecting the actor itself brings back its default ability.
 */
#include "game/abilities/slots/SelectedAbilityDataComponent.h"

#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/battle/machine/GameStateManager.h"

namespace glimmets
{

REGISTER_TYPE(SelectedAbilityDataComponent);

void SelectedAbilityDataComponent::OnLoad()
{
    abilityInventory = MyActor()->Data().Get<AbilityInventoryDataComponent>();
}

void SelectedAbilityDataComponent::OnInitialize()
{
    ActorEventManager::Instance().SubscribeToDirectEvent<ActorEvents::ActorSelected>(
        MyActor(), {this, &SelectedAbilityDataComponent::OnActorSelection});
    // Assigned directly, because SelectAbility would first block the previous selection, and would
    // return without an announcement if the default were already current.
    currentAbilityData = abilityInventory->DefaultAbilityData();
    for (const auto& ability : abilityInventory->TriggeredAbilities())
        Block(ability);
    AnnounceSelection();
}

void SelectedAbilityDataComponent::OnShutdown()
{
    ActorEventManager::Instance().UnsubscribeFromDirectEvent<ActorEvents::ActorSelected>(
        MyActor(), {this, &SelectedAbilityDataComponent::OnActorSelection});
    // Each pass removes the entry it is given, which is what ends the loop.
    while (!blockedAbilities.empty())
        Unblock(blockedAbilities.back());
}

void SelectedAbilityDataComponent::OnActorSelection(const ActorEvent& event)
{
    if (event.As<ActorSelectionPayload>().newSelection == MyActor())
        SelectDefaultAbility();
}

bool SelectedAbilityDataComponent::IsCurrent(AbilitySlot slot) const
{
    // The first test keeps an unset selection from counting as equal to an empty slot.
    return currentAbilityData && currentAbilityData == abilityInventory->GetAbilityDataForSlot(slot);
}

void SelectedAbilityDataComponent::SelectAbility(AbilitySlot slot)
{
    if (slot != AbilitySlot::PrimaryPassive && slot != AbilitySlot::SecondaryPassive)
        SelectAbility(abilityInventory->GetAbilityDataForSlot(slot));
}

void SelectedAbilityDataComponent::SelectAbility(const Handle<IAbilityDataComponent>& abilityData)
{
    if (!abilityData)
        throw ArgumentError(fmt::format("The actor '{}' has no such ability to select", MyActor()->Tag()));
    // Choosing the current ability again changes no blocks and fires no event.
    if (abilityData == currentAbilityData)
        return;
    Block(currentAbilityData);
    Unblock(abilityData);
    currentAbilityData = abilityData;
    AnnounceSelection();
}

void SelectedAbilityDataComponent::Block(const Handle<IAbilityDataComponent>& ability)
{
    // Without an active arena nothing is registered or recorded, so a later Unblock finds no entry
    // and does nothing.
    if (!GameStateManager::ActiveArenaData())
        return;
    MyActor()->Behaviours().RegisterBehaviourBlocker(this, ability->AbilityXml().AbilityClassType().Id());
    blockedAbilities.push_back(ability);
}

void SelectedAbilityDataComponent::Unblock(Handle<IAbilityDataComponent> ability)
{
    // Only a block recorded here is taken back; an ability that was never blocked leaves the
    // actor's behaviours untouched.
    if (std::erase(blockedAbilities, ability) > 0)
        MyActor()->Behaviours().UnregisterBehaviourBlocker(this, ability->AbilityXml().AbilityClassType().Id());
}

void SelectedAbilityDataComponent::AnnounceSelection()
{
    ActorEventManager::Instance().FireDirectEventAndBroadcast<ActorEvents::AbilitySelected>(
        MyActor(), AbilityDataPayload(currentAbilityData));
}

} // namespace glimmets
