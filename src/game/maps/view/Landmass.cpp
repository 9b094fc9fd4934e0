/*
 * Keeps one controller for each hex of the shown map and rebuilds them when the set of positions
 * changes. Initialize supplies the pool and the size callback, and has to come before the first
 * data; then SetCurrentMapID drops the old map's controllers and SetLandmassData builds the new
 * ones. Fresh controllers have no model until OnVisibleAreaChanged tells them that they are in
 * sight.
 */
#include "game/maps/view/Landmass.h"

namespace glimmets::HexMap
{

REGISTER_TYPE(Landmass, Component);

void Landmass::Initialize(Delegate<void(const Rect&)> onSizeChanged)
{
    onMapSizeChanged = std::move(onSizeChanged);
    // A second call replaces the callback but keeps the pool, which the controllers share.
    if (!sharedTilesPool)
        sharedTilesPool = std::make_shared<RecyclableCellPool>(GetTransform());
}

void Landmass::SetCurrentMapID(std::string mapID)
{
    currentMapID = std::move(mapID);
    OnMapIDChanged();
}

void Landmass::OnMapIDChanged()
{
    // Two maps can have the same shape, and must not share their missions for it.
    ClearTileControllers();
    neededAssets.clear();
}

void Landmass::SetLandmassData(std::optional<ILandmassData> data)
{
    landmassData = std::move(data);
    // Hiding leaves the controllers in place, so the same positions can come back without a
    // rebuild.
    GetObject().SetActive(landmassData.has_value());
    if (landmassData)
        UpdateTilesCollection();
}

Handle<TileController> Landmass::GetTileControllerAt(HexPosition position) const
{
    const auto found = tiles.find(position);
    return found == tiles.end() ? nullptr : found->second.get();
}

std::vector<Handle<TileController>> Landmass::GetTileControllerEnumerator() const
{
    std::vector<Handle<TileController>> controllers;
    // The tiles map is sorted by position, so the map's own order has to come from the data.
    // Between a change of map ID and the new data, the entries are null.
    for (const HexPosition position : Require(landmassData, "landmass data").Tiles)
        controllers.push_back(GetTileControllerAt(position));
    return controllers;
}

void Landmass::OnVisibleAreaChanged(const Rect& area)
{
    if (!sharedTilesPool)
        return;
    for (const auto& [position, tile] : tiles)
        tile->UpdateVisibleArea(area);
    sharedTilesPool->CommitChanges();
}

bool Landmass::DidTilesCollectionChanged(const ILandmassData& data) const
{
    // Order does not matter here. For distinct positions, equal counts and no stranger mean the
    // same set. After OnMapIDChanged there are no controllers, so data with at least one tile
    // counts as changed.
    return data.Tiles.size() != tiles.size() ||
           !std::ranges::all_of(data.Tiles, [this](HexPosition position) { return tiles.contains(position); });
}

void Landmass::UpdateTilesCollection()
{
    if (!DidTilesCollectionChanged(*landmassData))
        return;
    ClearTileControllers();
    sharedTilesPool->CommitChanges();

    Vector2 min;
    Vector2 max;
    for (const HexPosition position : landmassData->Tiles)
    {
        const Vector3 at = CenterOf(position);
        auto tile = InstantiateNewTileController({position, at, GetTransform(), sharedTilesPool});
        if (!tiles.emplace(position, std::move(tile)).second)
            throw InvalidOperationError("Two tiles stand at " + position.ToString());
        min = {std::min(min.x, at.x), std::min(min.y, at.z)};
        max = {std::max(max.x, at.x), std::max(max.y, at.z)};
    }
    // The new extent is stored in either case, but the callback runs only when it differs from the
    // last one.
    if (const Rect extent = Rect::FromMinMax(min, max); std::exchange(offsetBoundaries, extent) != extent)
        onMapSizeChanged(extent);
}

void Landmass::ClearTileControllers()
{
    // The pool owns the cells and a controller has just a plain pointer, so each has to give its
    // cell back before it is destroyed.
    for (const auto& [position, tile] : tiles)
        tile->Shutdown();
    tiles.clear();
}

void Landmass::OnDestroy()
{
    ClearTileControllers();
    AssetsRegistrar::UnloadBucket(this);
}

} // namespace glimmets::HexMap
