// The tiles of the shown map, laid out on the ground plane. Rectangles here span x and z.
#pragma once

#include "game/assets/AssetsRegistrar.h"
#include "game/maps/view/TileController.h"

namespace glimmets::HexMap
{

struct ILandmassData
{
    // In the map's order.
    std::vector<HexPosition> Tiles;
};

class Landmass : public Component, public IPublicAssetsBucket
{
public:
    static constexpr float HexGridSpreadFactor = 2;

    static Vector3 ToWorld(Vector2 offset) { return {offset.x, 0, offset.y}; }
    static Vector3 CenterOf(HexPosition pos) { return ToWorld(pos.ToPixelOffset() * HexGridSpreadFactor); }

    void Initialize(Delegate<void(const Rect&)> onSizeChanged);

    const std::string& CurrentMapID() const { return currentMapID; }
    void SetCurrentMapID(std::string mapID);
    const std::optional<ILandmassData>& LandmassData() const { return landmassData; }
    // None hides the landmass. Controllers are kept when the positions are the same as before.
    void SetLandmassData(std::optional<ILandmassData> data);
    // What must be loaded before any tile comes into sight.
    const AssetIds& NeededAssets() const { return neededAssets; }

    int TilesCount() const { return static_cast<int>(tiles.size()); }
    Handle<TileController> GetTileControllerAt(HexPosition position) const;
    // In the map's order.
    std::vector<Handle<TileController>> GetTileControllerEnumerator() const;
    void OnVisibleAreaChanged(const Rect& area);

protected:
    virtual std::unique_ptr<TileController> InstantiateNewTileController(TilePlacement placement) = 0;
    // An override calls this one first, and then sets the new map's data.
    virtual void OnMapIDChanged();
    void OnDestroy() override;

    AssetIds neededAssets;

private:
    bool DidTilesCollectionChanged(const ILandmassData& data) const;
    void UpdateTilesCollection();
    void ClearTileControllers();

    std::map<HexPosition, std::unique_ptr<TileController>> tiles;
    Rect offsetBoundaries;
    Delegate<void(const Rect&)> onMapSizeChanged;
    std::shared_ptr<RecyclableCellPool> sharedTilesPool;
    std::string currentMapID;
    std::optional<ILandmassData> landmassData;
};

} // namespace glimmets::HexMap
