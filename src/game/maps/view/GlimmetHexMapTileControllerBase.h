// The controller of a tile that stands for a mission.
#pragma once

#include "game/maps/data/BaseMapData.h"
#include "game/maps/view/TileController.h"
#include "game/maps/view/TilePieces.h"

namespace glimmets
{

class GlimmetHexMapTileControllerBase : public HexMap::TileController
{
public:
    using HexTileData = HexMap::ITileData;

    // Throws when the map has no tile there.
    GlimmetHexMapTileControllerBase(const BaseMapData& map, const HexMap::TilePlacement& placement);

    const std::shared_ptr<BaseTileData>& MissionData() const { return missionData; }
    Handle<Material> OriginalMaterial() const { return GetTileMaterial(TileData().ModelMaterialID); }
    // -1 unless the label is a whole number.
    int LabelAsNumber() const;
    // As in "07"; empty without a number.
    std::string LabelAsString() const;
    void GoToBattle() const;

    bool IsUnlocked() const override { return missionData->IsUnlocked(); }
    void RegisterNeededAssets(HexMap::AssetIds& registry) const override;
    virtual bool UseNormalMissionOverlay() const { return true; }
    virtual StarStatus NumStars() const;
    virtual HexMapTileDecorator::State TileDecoratorState() const;

protected:
    Handle<HexMap::TileModel> GetTileModelPrefab(const std::string& modelID) const override;
    Handle<Material> GetTileMaterial(const std::string& materialID) const override;
    Handle<Material> GetSelectorMaterial(const std::string& materialID) const override;

private:
    std::shared_ptr<BaseTileData> missionData;
};

} // namespace glimmets
