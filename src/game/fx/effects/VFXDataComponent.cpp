/*
 * Reads an actor's effects and those of its ability slots from XML, and answers lookups by tag.
 * The attribute set owns the collections and refuses a repeated slot while mapping; the component
 * only reads them. The groups it hands out are pointers into that set, so they are valid only as
 * long as it stays unchanged.
 */
#include "game/fx/effects/VFXDataComponent.h"

namespace glimmets
{

REGISTER_TYPE(VFXAttributeSet);
REGISTER_TYPE(VFXDataComponent);

void VFXAttributeSet::Map(const XmlFields& xml)
{
    xml.Child("ActorVFX", vfxCollection);
    xml.Children("AbilityVFX", abilityCollections);
    for (const VFXAbilityCollection& collection : abilityCollections)
        if (TryGetAbilityVFXCollection(collection.abilitySlot) != &collection)
            throw FormatError(
                fmt::format("{} repeats the effects of {}", FileName(), EnumName(collection.abilitySlot)));
}

const VFXAbilityCollection* VFXAttributeSet::TryGetAbilityVFXCollection(VFXAbilitySlot slot) const
{
    const auto found = std::ranges::find(abilityCollections, slot, &VFXAbilityCollection::abilitySlot);
    return found == abilityCollections.end() ? nullptr : &*found;
}

void VFXAttributeSet::CollectAssetDependencies(AssetIdSet& assets, const LoadActorContext&) const
{
    Require(vfxCollection, "ActorVFX").CollectAssetPaths(assets);
    for (const VFXAbilityCollection& collection : abilityCollections)
        collection.CollectAssetPaths(assets);
}

const VFXDataGroup* VFXDataComponent::GetVFXGroup(VFXTagAbility tag, VFXAbilitySlot abilitySlot) const
{
    // Ability collections have no default set, so only the slot's own groups are searched.
    if (const VFXAbilityCollection* collection = Xml().TryGetAbilityVFXCollection(abilitySlot))
        return collection->TryGetVfxGroup(tag);
    throw KeyNotFoundError(fmt::format("{} has no AbilityVFX for {}", Xml().FileName(), EnumName(abilitySlot)));
}

const VFXDataGroup* VFXDataComponent::GetVFXGroup(VFXTagActor tag) const
{
    return Require(Xml().vfxCollection, "ActorVFX").TryGetVfxGroup(tag);
}

void VFXDataComponent::PrepareCache() const
{
    // A missing actor collection is skipped here, though looking up an actor tag without one
    // throws.
    if (Xml().vfxCollection)
        Xml().vfxCollection->Precache();
    for (const VFXAbilityCollection& collection : Xml().abilityCollections)
        collection.Precache();
}

} // namespace glimmets
