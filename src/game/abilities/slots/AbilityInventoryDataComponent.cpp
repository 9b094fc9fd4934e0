/*
 * Reads from XML the names of the attribute sets that belong in an actor's ability slots, and at
 * load time matches each name with an ability component that the actor carries. FillSlot joins the
 * two sides: given a set type, it records the matching component both in its slot and in the
 * common list. The attribute set can also order the upgradeable abilities by evolution from an
 * actor's definition alone, without a live actor.
 */
#include "game/abilities/slots/AbilityInventoryDataComponent.h"

#include "game/data/actors/ActorData.h"

namespace glimmets
{

REGISTER_TYPE(AbilityInventoryAttributeSet);
REGISTER_TYPE(AbilityInventoryDataComponent);

void AbilityInventoryAttributeSet::Map(const XmlFields& xml)
{
    xml.Required("defaultAbilityAttributeSet", defaultAbilityAttributeSetName);
    xml.Optional("primaryTriggeredAttributeSet", primaryTriggeredAttributeSetName);
    xml.Optional("secondaryTriggeredAttributeSet", secondaryTriggeredAttributeSetName);
    xml.Optional("primaryPassiveAttributeSet", primaryPassiveAttributeSetName);
    xml.Optional("secondaryPassiveAttributeSet", secondaryPassiveAttributeSetName);
    xml.Optional("leaderAttributeSet", leaderAttributeSetName);
}

const TypeInfo* AbilityInventoryAttributeSet::GetTypeByAbilitySlot(AbilitySlot slot) const
{
    switch (slot)
    {
    case AbilitySlot::Default:
        return TypeRegistry::Find(defaultAbilityAttributeSetName);
    case AbilitySlot::PrimaryPassive:
        return TypeRegistry::Find(primaryPassiveAttributeSetName);
    case AbilitySlot::SecondaryPassive:
        return TypeRegistry::Find(secondaryPassiveAttributeSetName);
    case AbilitySlot::PrimaryTriggered:
        return TypeRegistry::Find(primaryTriggeredAttributeSetName);
    case AbilitySlot::SecondaryTriggered:
        return TypeRegistry::Find(secondaryTriggeredAttributeSetName);
    }
    return nullptr;
}

const std::vector<const LeveledAbilityAttributeSet*>& AbilityInventoryAttributeSet::GetSortedUpgradeableAbilities(
    const ActorData& actorData) const
{
    // The optional itself marks the work as done, so an actor without upgradeable abilities caches
    // an empty list and is not searched again.
    if (sortedUpgradeableAbilities)
        return *sortedUpgradeableAbilities;
    using enum AbilitySlot;
    std::vector<const LeveledAbilityAttributeSet*> sets;
    // The order in these braces decides ties in the sort below. A named set that is not a leveled
    // one makes the reference cast throw std::bad_cast.
    for (const TypeInfo* type :
         {GetTypeByAbilitySlot(PrimaryTriggered), GetTypeByAbilitySlot(SecondaryTriggered),
          GetTypeByAbilitySlot(PrimaryPassive), GetTypeByAbilitySlot(SecondaryPassive), LeaderAttributeSetType()})
        if (type)
            sets.push_back(&dynamic_cast<const LeveledAbilityAttributeSet&>(actorData.Get(*type)));
    // With requirements of 2 for the primary triggered, 1 for both the secondary triggered and the
    // primary passive, and 3 for the leader, the result is secondary triggered, primary passive,
    // primary triggered, leader.
    std::ranges::stable_sort(sets, {}, &LeveledAbilityAttributeSet::evoRequirement);
    return sortedUpgradeableAbilities.emplace(std::move(sets));
}

// A null type leaves the slot empty without an error. The typeid test wants exactly that class, so
// a component whose set is derived from it does not match, and neither does one that lacks the
// Ability interface.
template <class Ability>
void AbilityInventoryDataComponent::FillSlot(Handle<Ability>& slot, const TypeInfo* setType)
{
    if (!setType)
        return;
    for (DataComponent* component : MyActor()->Data().All())
        if (auto* ability = dynamic_cast<Ability*>(component))
            if (const AbilityAttributeSet& set = ability->AbilityXml(); typeid(set) == setType->Id())
            {
                slot = ability;
                abilityDataList.push_back(ability);
                return;
            }
    // A set was named but no component fits it, so loading fails here instead of leaving the slot
    // looking intentionally empty.
    throw KeyNotFoundError(
        fmt::format("The actor '{}' has no {} that fits its slot", MyActor()->Tag(), setType->Name()));
}

void AbilityInventoryDataComponent::OnLoad()
{
    using enum AbilitySlot;
    // Get yields a reference, so the pointer is never null and FillSlot cannot skip the default
    // slot as it may skip the others. The order of these calls becomes the order of
    // abilityDataList.
    FillSlot(defaultAbility, &TypeRegistry::Get(Xml().defaultAbilityAttributeSetName));
    FillSlot(primaryTriggered, Xml().GetTypeByAbilitySlot(PrimaryTriggered));
    FillSlot(secondaryTriggered, Xml().GetTypeByAbilitySlot(SecondaryTriggered));
    FillSlot(primaryPassive, Xml().GetTypeByAbilitySlot(PrimaryPassive));
    FillSlot(secondaryPassive, Xml().GetTypeByAbilitySlot(SecondaryPassive));
    FillSlot(leader, Xml().LeaderAttributeSetType());
}

Handle<IAbilityDataComponent> AbilityInventoryDataComponent::GetAbilityDataForSlot(AbilitySlot slot) const
{
    switch (slot)
    {
    case AbilitySlot::Default:
        return defaultAbility;
    case AbilitySlot::PrimaryPassive:
        return primaryPassive;
    case AbilitySlot::SecondaryPassive:
        return secondaryPassive;
    case AbilitySlot::PrimaryTriggered:
        return primaryTriggered;
    case AbilitySlot::SecondaryTriggered:
        return secondaryTriggered;
    }
    return {};
}

std::vector<Handle<ITriggeredAbilityDataComponent>> AbilityInventoryDataComponent::TriggeredAbilities() const
{
    // The vector holds copies of the handles, so erasing leaves the slots alone. An actor with
    // only a secondary ability gets it at index 0, so a position does not tell the slot.
    std::vector abilities{primaryTriggered, secondaryTriggered};
    std::erase_if(abilities, [](const auto& ability) { return !ability; });
    return abilities;
}

} // namespace glimmets
