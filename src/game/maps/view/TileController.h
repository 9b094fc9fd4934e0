// One tile of a shown map. It holds a model from the landmass's pool only while it lies in the visible area.
#pragma once

#include "engine/render/Material.h"
#include "game/maps/HexPosition.h"
#include "game/ui/grids/RecyclableCellPool.h"

#include <set>

namespace glimmets::HexMap
{

class TileModel;

using AssetIds = std::set<std::string>;

struct ITileData
{
    std::string ModelID;
    std::string ModelMaterialID;
    std::string SelectorMaterialID;
};

// Where a tile stands, and where its model comes from.
struct TilePlacement
{
    HexPosition pos;
    // Relative to `attachPoint`.
    Vector3 worldPos;
    Handle<Transform> attachPoint;
    std::shared_ptr<RecyclableCellPool> sharedTilesPool;
};

class TileController : public Tracked
{
public:
    explicit TileController(TilePlacement placement) : placement(std::move(placement)) {}

    HexPosition GetHexPosition() const { return placement.pos; }
    const Handle<Material>& SelectorMaterial() const { return selectorMaterial; }
    // Null while the tile is out of sight.
    Handle<TileModel> tileModel() const;
    Handle<Transform> TopLocator() const;

    virtual bool IsUnlocked() const { return true; }
    virtual bool IsSelectable() const { return IsUnlocked(); }
    virtual void Shutdown() { ReturnCellToPool(); }
    virtual void RegisterNeededAssets(AssetIds& assetRegistry) const = 0;

    void UpdateVisibleArea(const Rect& area);
    void SetTileData(std::optional<ITileData> data);
    void TryUpdateTileVisuals();
    void PlayFX(const Handle<SceneObject>& effectTemplate);
    void KillActiveEffects();
    void ReturnCellToPool();

protected:
    virtual Handle<TileModel> GetTileModelPrefab(const std::string& modelID) const = 0;
    virtual Handle<Material> GetTileMaterial(const std::string& materialID) const = 0;
    virtual Handle<Material> GetSelectorMaterial(const std::string& /*materialID*/) const { return {}; }

    const ITileData& TileData() const { return Require(currentTileData, "tile data"); }

private:
    void RedrawTile();
    void HideTile();
    void TakeCell();
    void ApplyMaterials();

    TilePlacement placement;
    Handle<Material> selectorMaterial;
    std::optional<ITileData> currentTileData;
    // Owned by the pool.
    RecyclableCell* cell = nullptr;
    bool showing = false;
    std::string currentModelID;
    std::string currentTextureID;
    std::vector<Handle<SceneObject>> activeEffects;
};

} // namespace glimmets::HexMap
