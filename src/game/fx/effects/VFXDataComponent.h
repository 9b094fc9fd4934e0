// An actor's effects, and those of each of its abilities.
#pragma once

#include "game/actors/core/DataComponent.h"
#include "game/fx/effects/VFXCollections.h"

namespace glimmets
{

class VFXDataComponent;

class VFXAttributeSet : public AttributeSet<VFXDataComponent>
{
public:
    // Null for a slot without effects.
    const VFXAbilityCollection* TryGetAbilityVFXCollection(VFXAbilitySlot slot) const;
    void CollectAssetDependencies(AssetIdSet& assets, const LoadActorContext& context) const override;

    std::optional<VFXActorCollection> vfxCollection;
    std::vector<VFXAbilityCollection> abilityCollections;

private:
    void Map(const XmlFields& xml) override;
};

class VFXDataComponent : public XmlDataComponent<VFXAttributeSet>
{
public:
    // These throw when the whole collection is missing, and answer null when only the tag is.
    const VFXDataGroup* GetVFXGroup(VFXTagAbility tag, VFXAbilitySlot abilitySlot) const;
    const VFXDataGroup* GetVFXGroup(VFXTagActor tag) const;
    // Default sets do not count.
    bool ContainsVfxTag(VFXTagActor tag) const { return Xml().vfxCollection && Xml().vfxCollection->ContainsTag(tag); }
    void PrepareCache() const;
};

} // namespace glimmets
