// An ability that serves some of its actor's other abilities, and is blocked while none of those is selected.
#pragma once

#include "game/abilities/bases/AbilityBehaviour.h"
#include "game/abilities/bases/StatModifierBuilder.h"

namespace glimmets
{

class AbilityInventoryDataComponent;
class SelectedAbilityDataComponent;

class PassiveAbility : public LeveledAbilityBehaviour
{
public:
    enum class AbilityConstraints
    {
        DefaultAbility = 1,
        PrimaryTriggeredAbility = 2,
        SecondaryTriggeredAbility = 4,
        All = 7
    };

protected:
    virtual AbilityConstraints ApplicableAbilities() const { return AbilityConstraints::DefaultAbility; }
    void BlockApplicableAbilities(bool block);

    void OnLoad() override;
    void OnPostInitialize() override;
    void OnShutdown() override;

private:
    std::vector<Handle<IAbilityDataComponent>> CollectApplicableAbilityData() const;
    void FollowSelection();

    Handle<AbilityInventoryDataComponent> abilityInventory;
    Handle<SelectedAbilityDataComponent> abilitySelectionData;
    SelfBlock selectionBlock;
};
ENUM_FLAGS(PassiveAbility::AbilityConstraints)

// A passive that changes its actor's stats for as long as it is not blocked and the actor lives.
class StatModifierPassiveAbility : public PassiveAbility, protected StatModifierBuilder
{
protected:
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
    void OnInitialize() override;
    void OnShutdown() override;
    void OnBlocked() override;
    void OnUnblocked() override;

private:
    void ApplyModifiers();
    void RemoveModifiers();

    StatModifiers modifiers;
};

template <std::derived_from<ILeveledAbilityDataComponent> Data>
using PassiveAbilityBase = AbilityBehaviourBase<PassiveAbility, Data>;
template <std::derived_from<ILeveledAbilityDataComponent> Data>
using StatModifierPassiveAbilityBase = AbilityBehaviourBase<StatModifierPassiveAbility, Data>;

} // namespace glimmets
