// Which of its default and triggered abilities an actor will use next. In a battle it keeps the others blocked.
#pragma once

#include "game/abilities/slots/AbilityInventoryDataComponent.h"

namespace glimmets
{

struct ActorEvent;

class SelectedAbilityDataComponent : public DataComponent
{
public:
    const Handle<IAbilityDataComponent>& CurrentAbilityData() const { return currentAbilityData; }
    bool IsCurrentDefaultAbility() const { return IsCurrent(AbilitySlot::Default); }
    bool IsCurrentPrimaryTriggeredAbility() const { return IsCurrent(AbilitySlot::PrimaryTriggered); }
    bool IsCurrentSecondaryTriggeredAbility() const { return IsCurrent(AbilitySlot::SecondaryTriggered); }
    // The cast gives an empty handle for an ability of another kind, so the default ability
    // answers false.
    bool IsCurrentATriggeredAbility() const { return !!currentAbilityData.As<ITriggeredAbilityDataComponent>(); }

    // Passive slots are ignored.
    void SelectAbility(AbilitySlot slot);
    // Throws ArgumentError for an empty handle.
    void SelectAbility(const Handle<IAbilityDataComponent>& abilityData);
    void SelectDefaultAbility() { SelectAbility(AbilitySlot::Default); }
    // This and the secondary version throw if the actor's slot is empty, so look in the inventory
    // first.
    void SelectPrimaryTriggeredAbility() { SelectAbility(AbilitySlot::PrimaryTriggered); }
    void SelectSecondaryTriggeredAbility() { SelectAbility(AbilitySlot::SecondaryTriggered); }

private:
    // Takes only the handle to the inventory; the slots are first read in OnInitialize.
    void OnLoad() override;
    void OnInitialize() override;
    void OnShutdown() override;
    void OnActorSelection(const ActorEvent& event);
    bool IsCurrent(AbilitySlot slot) const;
    void Block(const Handle<IAbilityDataComponent>& ability);
    // Taken by value, because OnShutdown passes an element of blockedAbilities, and the erase
    // would pull it away while it is still needed.
    void Unblock(Handle<IAbilityDataComponent> ability);
    void AnnounceSelection();

    Handle<IAbilityDataComponent> currentAbilityData;
    Handle<AbilityInventoryDataComponent> abilityInventory;
    // The abilities for which this component currently holds a behaviour blocker.
    std::vector<Handle<IAbilityDataComponent>> blockedAbilities;
};

} // namespace glimmets
