// Which ability fills each slot of an actor. Every slot but the default one may be empty.
#pragma once

#include "game/abilities/bases/AbilityDataComponents.h"
#include "game/abilities/model/AbilitySlot.h"

namespace glimmets
{

class AbilityInventoryDataComponent;
class ActorData;

class AbilityInventoryAttributeSet : public AttributeSet<AbilityInventoryDataComponent>
{
public:
    // The class of the slot's attribute set; null for an empty slot.
    const TypeInfo* GetTypeByAbilitySlot(AbilitySlot slot) const;
    const TypeInfo* LeaderAttributeSetType() const { return TypeRegistry::Find(leaderAttributeSetName); }
    // All but the default ability, in the order in which evolution unlocks them. Worked out at the first call and kept,
    // so later calls answer the same list whatever definition they pass.
    const std::vector<const LeveledAbilityAttributeSet*>& GetSortedUpgradeableAbilities(
        const ActorData& actorData) const;

    std::string defaultAbilityAttributeSetName;
    std::string primaryTriggeredAttributeSetName;
    std::string secondaryTriggeredAttributeSetName;
    std::string primaryPassiveAttributeSetName;
    std::string secondaryPassiveAttributeSetName;
    std::string leaderAttributeSetName;

private:
    void Map(const XmlFields& xml) override;

    mutable std::optional<std::vector<const LeveledAbilityAttributeSet*>> sortedUpgradeableAbilities;
};

class AbilityInventoryDataComponent : public XmlDataComponent<AbilityInventoryAttributeSet>
{
public:
    const Handle<IDefaultAbilityDataComponent>& DefaultAbilityData() const { return defaultAbility; }
    const Handle<ITriggeredAbilityDataComponent>& PrimaryTriggeredAbilityData() const { return primaryTriggered; }
    const Handle<ITriggeredAbilityDataComponent>& SecondaryTriggeredAbilityData() const { return secondaryTriggered; }
    const Handle<ILeveledAbilityDataComponent>& PrimaryPassiveAbilityData() const { return primaryPassive; }
    const Handle<ILeveledAbilityDataComponent>& SecondaryPassiveAbilityData() const { return secondaryPassive; }
    const Handle<ILeveledAbilityDataComponent>& LeaderAbilityData() const { return leader; }

    Handle<IAbilityDataComponent> GetAbilityDataForSlot(AbilitySlot slot) const;
    // The filled slots, in the order above.
    const std::vector<Handle<IAbilityDataComponent>>& AbilityDataList() const { return abilityDataList; }
    // Those that the actor has, the primary first.
    std::vector<Handle<ITriggeredAbilityDataComponent>> TriggeredAbilities() const;

private:
    void OnLoad() override;
    template <class Ability>
    void FillSlot(Handle<Ability>& slot, const TypeInfo* setType);

    Handle<IDefaultAbilityDataComponent> defaultAbility;
    Handle<ITriggeredAbilityDataComponent> primaryTriggered;
    Handle<ITriggeredAbilityDataComponent> secondaryTriggered;
    Handle<ILeveledAbilityDataComponent> primaryPassive;
    Handle<ILeveledAbilityDataComponent> secondaryPassive;
    Handle<ILeveledAbilityDataComponent> leader;
    std::vector<Handle<IAbilityDataComponent>> abilityDataList;
};

} // namespace glimmets
