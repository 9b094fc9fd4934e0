/*
 * Decides which look an actor gets and which assets it needs. Map fills either the records or the
 * single template's fields, and asset collection relies on that split: a filled prefab means that
 * no record is consulted. Otherwise the evolution level picks a record, which then names its own
 * assets for the element.
 */
#include "game/actors/model/AppearanceAttributeSet.h"

#include "game/actors/model/AppearanceDataComponent.h"

namespace glimmets
{

REGISTER_TYPE(AppearanceAttributeSet);

const TypeInfo& AppearanceAttributeSet::AssociatedDataComponentType() const
{
    return TypeOf<AppearanceDataComponent>();
}

const AppearanceData* AppearanceAttributeSet::TryGetAppearanceData(std::optional<int> evoLevel) const
{
    // An empty level equals neither number, so it is not decremented. Level 4 becomes 3 and finds
    // the record marked 3; without such a record the result is null, with no fallback to a lower
    // level.
    if (evoLevel == 2 || evoLevel == 4)
        --*evoLevel;
    for (const AppearanceData& record : appearanceDataByEvo)
        if (!evoLevel || record.evoLevel == evoLevel)
            return &record;
    return nullptr;
}

void AppearanceAttributeSet::CollectAssetDependencies(AssetIdSet& assets, const LoadActorContext& context) const
{
    if (!prefab.empty())
    {
        for (const std::string& path : {prefab, prefabMaterialPath, prefabTexturePath})
            if (!path.empty())
                assets.insert(path);
        return;
    }
    const auto* evolution = context.TryGet<EvoContextItem>();
    // An actor with neither a template nor a fitting record fails here, before anything is added
    // to the set.
    Require(evolution ? TryGetAppearanceData(evolution->evoLevel) : TryGetAppearanceData(), "AppearanceData")
        .CollectAssetDependencies(assets, context.Get<ElementContextItem>().element);
}

void AppearanceAttributeSet::Map(const XmlFields& xml)
{
    xml.Optional("resetParticles", resetParticles, true);
    xml.Children("AppearanceData", appearanceDataByEvo);
    std::set<int> levels;
    // The lookup stops at the first match, so a second record for the same level would be ignored
    // without a word.
    for (const AppearanceData& record : appearanceDataByEvo)
        if (!levels.insert(record.evoLevel).second)
            throw ArgumentError(fmt::format("{} has evolution level {} twice", xml.Node().Location(), record.evoLevel));
    if (!appearanceDataByEvo.empty())
        return;
    xml.Required("prefab", prefab);
    xml.Optional("prefabMaterialPath", prefabMaterialPath);
    xml.Optional("scale", scale, Vector3::one);
    xml.Optional("prefabTexturePath", prefabTexturePath);
}

} // namespace glimmets
