// What an actor looks like: either one record per evolution level, to assemble a model from, or a single template.
#pragma once

#include "game/actors/model/AppearanceData.h"
#include "game/data/actors/AttributeSet.h"

namespace glimmets
{

class AppearanceAttributeSet : public IAttributeSet
{
public:
    const TypeInfo& AssociatedDataComponentType() const override;
    // Records need the context's element, and take its evolution level if it has one.
    void CollectAssetDependencies(AssetIdSet& assets, const LoadActorContext& context) const override;

    // Without a level, the first record. Levels 2 and 4 look like 1 and 3. Null when there is none.
    const AppearanceData* TryGetAppearanceData(std::optional<int> evoLevel = {}) const;

    // Whether the particles of a new model start over.
    bool resetParticles = true;
    std::string prefab;
    std::string prefabMaterialPath;
    Vector3 scale = Vector3::one;
    // A power-up's icon.
    std::string prefabTexturePath;

private:
    void Map(const XmlFields& xml) override;

    std::vector<AppearanceData> appearanceDataByEvo;
};

} // namespace glimmets
