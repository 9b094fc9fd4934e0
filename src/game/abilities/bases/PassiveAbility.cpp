/*
 * Keeps a passive ability blocked while the selected ability is not one that it serves, and lets a
 * stat-changing kind put modifiers on its actor. A selection event leads to FollowSelection, which
 * sets or lifts the block; blocking, unblocking, spawning and death then remove or apply the
 * modifiers. The packages stay from initialization to shutdown, while the modifiers are made anew
 * from them at each application.
 */
#include "game/abilities/bases/PassiveAbility.h"

#include "game/abilities/slots/SelectedAbilityDataComponent.h"
#include "game/actors/stats/StatDataComponent.h"

namespace glimmets
{

void PassiveAbility::OnLoad()
{
    abilityInventory = MyActor()->Data().Get<AbilityInventoryDataComponent>();
    abilitySelectionData = MyActor()->Data().Get<SelectedAbilityDataComponent>();
    LeveledAbilityBehaviour::OnLoad();
}

std::vector<Handle<IAbilityDataComponent>> PassiveAbility::CollectApplicableAbilityData() const
{
    using enum AbilityConstraints;
    const auto& inventory = *abilityInventory;
    std::vector<Handle<IAbilityDataComponent>> served;
    for (const auto& [flag, slot] : {std::pair(DefaultAbility, AbilitySlot::Default),
                                     std::pair(PrimaryTriggeredAbility, AbilitySlot::PrimaryTriggered),
                                     std::pair(SecondaryTriggeredAbility, AbilitySlot::SecondaryTriggered)})
        if (const auto ability = inventory.GetAbilityDataForSlot(slot); ability && HasFlag(ApplicableAbilities(), flag))
            served.push_back(ability);
    return served;
}

// Blockers are registered by behaviour class with this passive as their owner, so lifting them has
// to find the same abilities as blocking did, or a blocker stays behind.
void PassiveAbility::BlockApplicableAbilities(bool block)
{
    for (const auto& ability : CollectApplicableAbilityData())
    {
        const std::type_info& behaviour = ability->AbilityXml().AbilityClassType().Id();
        if (block)
            MyActor()->Behaviours().RegisterBehaviourBlocker(this, behaviour);
        else
            MyActor()->Behaviours().UnregisterBehaviourBlocker(this, behaviour);
    }
}

void PassiveAbility::OnPostInitialize()
{
    if (!MeetsEvoRequirements())
        return;
    ActorEventManager::Instance().SubscribeToDirectEvent<ActorEvents::AbilitySelected>(
        MyActor(), {this, &PassiveAbility::FollowSelection});
    // The event tells of later changes only; this call settles the block for the ability that is
    // selected already.
    FollowSelection();
}

void PassiveAbility::OnShutdown()
{
    LeveledAbilityBehaviour::OnShutdown();
    ActorEventManager::Instance().UnsubscribeFromDirectEvent<ActorEvents::AbilitySelected>(
        MyActor(), {this, &PassiveAbility::FollowSelection});
    selectionBlock.Set(*this, false);
}

void PassiveAbility::FollowSelection()
{
    const auto& selected = abilitySelectionData->CurrentAbilityData();
    // With flag 1 alone, the default ability gives one match and no block, while a triggered
    // ability gives none and so a block.
    selectionBlock.Set(*this, std::ranges::count(CollectApplicableAbilityData(), selected) == 0);
}

void StatModifierPassiveAbility::SubscribeToExecuteEvents()
{
    PassiveAbility::SubscribeToExecuteEvents();
    SubscribeToDirectEvent<ActorEvents::ActorSpawned, ActorEvents::ActorDeath>();
}

void StatModifierPassiveAbility::OnExecute(const ActorEvent& event)
{
    PassiveAbility::OnExecute(event);
    if (event.Is<ActorEvents::ActorSpawned>())
        ApplyModifiers();
    else if (event.Is<ActorEvents::ActorDeath>())
        RemoveModifiers();
}

void StatModifierPassiveAbility::OnInitialize()
{
    PassiveAbility::OnInitialize();
    // Packages are appended, so the list must be empty here; OnShutdown sees to that, or a second
    // initialization would double each change.
    BuildModifiers();
}

void StatModifierPassiveAbility::OnShutdown()
{
    // First, so that giving up the blocks has nothing to put back.
    ClearModifierPackages();
    RemoveModifiers();
    PassiveAbility::OnShutdown();
}

void StatModifierPassiveAbility::OnBlocked()
{
    PassiveAbility::OnBlocked();
    RemoveModifiers();
}

void StatModifierPassiveAbility::OnUnblocked()
{
    PassiveAbility::OnUnblocked();
    ApplyModifiers();
}

void StatModifierPassiveAbility::ApplyModifiers()
{
    // Spawning and unblocking both lead here; without this, a bonus of 10 could count as 20.
    RemoveModifiers();
    for (const StatModifierPackage& package : ModifierPackages())
        AbilityDataSet().StatData().AddModifier(modifiers.emplace_back(package.CreateModifier()));
}

void StatModifierPassiveAbility::RemoveModifiers()
{
    // The list is emptied as it is taken, so removal on death and again on blocking does nothing
    // the second time.
    for (const auto& modifier : std::exchange(modifiers, {}))
        AbilityDataSet().StatData().RemoveModifier(modifier);
}

} // namespace glimmets
