/*
 * Ties a map tile to its mission, found by hex position, and answers for the tile's look, label,
 * stars and state from it. The constructor gives the model, its material and the selector the same
 * prop id. RegisterNeededAssets collects the paths behind these ids, and the getters fetch the
 * assets through the current HexMapAssetsManager, which must be bound to the tile's world by then.
 */
#include "game/maps/view/GlimmetHexMapTileControllerBase.h"

#include "game/battle/BattleManager.h"
#include "game/maps/data/WorldData.h"
#include "game/maps/view/HexMapAssetsManager.h"

#include <charconv>

namespace glimmets
{

GlimmetHexMapTileControllerBase::GlimmetHexMapTileControllerBase(const BaseMapData& map,
                                                                 const HexMap::TilePlacement& placement)
    : TileController(placement), missionData(map.TilesByPosition().at(placement.pos))
{
    const std::string& prop = missionData->PropID();
    SetTileData(HexTileData{prop, prop, prop});
}

int GlimmetHexMapTileControllerBase::LabelAsNumber() const
{
    const std::string& label = missionData->Label();
    const char* const end = label.data() + label.size();
    int number = 0;
    // The whole label has to be used up: "07" gives 7, while "7a" stops early and gives -1. An
    // empty label fails in from_chars, so front() is not reached. The sign is tested because "-0"
    // would otherwise pass as 0.
    const auto [stop, error] = std::from_chars(label.data(), end, number);
    return error == std::errc() && stop == end && label.front() != '-' ? number : -1;
}

std::string GlimmetHexMapTileControllerBase::LabelAsString() const
{
    const int number = LabelAsNumber();
    // Pads to at least two digits: 7 becomes 07, and 123 stays 123.
    return number < 0 ? "" : fmt::format("{:02}", number);
}

void GlimmetHexMapTileControllerBase::GoToBattle() const
{
    BattleManager::ShowPvEBattleStart(missionData);
}

void GlimmetHexMapTileControllerBase::RegisterNeededAssets(HexMap::AssetIds& registry) const
{
    const BaseWorldData& world = missionData->Parent().Parent();
    // The decoration path is empty for a tile without a decoration, and empty paths are kept out
    // of the registry.
    for (const std::string& path :
         {HexMapAssetsManager::Instance().GetDecorationsPath(missionData->DecorationID()),
          world.GetTileModelPrefabPath(TileData().ModelID), world.GetTileMaterialPath(TileData().ModelMaterialID),
          world.GetSelectorMaterialPath(TileData().SelectorMaterialID)})
        if (!path.empty())
            registry.insert(path);
}

StarStatus GlimmetHexMapTileControllerBase::NumStars() const
{
    return missionData->IsWon() ? missionData->Stats().GetStarStatus() : StarStatus::None;
}

HexMapTileDecorator::State GlimmetHexMapTileControllerBase::TileDecoratorState() const
{
    using enum HexMapTileDecorator::State;
    if (!IsUnlocked())
        return Locked;
    // A win alone is not enough: without a star the tile stays Unlocked.
    return NumStars().AtLeastOne() ? Vanquished : Unlocked;
}

Handle<HexMap::TileModel> GlimmetHexMapTileControllerBase::GetTileModelPrefab(const std::string& modelID) const
{
    return HexMapAssetsManager::Instance().GetTileModelPrefab(modelID);
}

Handle<Material> GlimmetHexMapTileControllerBase::GetTileMaterial(const std::string& materialID) const
{
    return HexMapAssetsManager::Instance().GetTileMaterial(materialID);
}

Handle<Material> GlimmetHexMapTileControllerBase::GetSelectorMaterial(const std::string& materialID) const
{
    return HexMapAssetsManager::Instance().GetSelectorMaterial(materialID);
}

} // namespace glimmets
