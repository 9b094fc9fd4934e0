/*
 * Decides when a tile has a model and what that model wears. A model is drawn only when the tile
 * is in sight and has data; UpdateVisibleArea and SetTileData each change one of the two and then
 * try to draw. RedrawTile takes a cell from the shared pool if needed, applies materials and hands
 * the model this controller. Losing sight or data gives the cell back.
 */
#include "game/maps/view/TileController.h"

#include "game/maps/view/TileModel.h"

namespace glimmets::HexMap
{

Handle<TileModel> TileController::tileModel() const
{
    return cell && cell->cellObject ? cell->cellObject->GetComponent<TileModel>() : nullptr;
}

Handle<Transform> TileController::TopLocator() const
{
    // The tile must hold a model at this time, as there is no check for null.
    return tileModel()->TopLocator();
}

void TileController::UpdateVisibleArea(const Rect& area)
{
    const Vector3 at = placement.worldPos;
    const bool visible = area.x < at.x && at.x < area.XMax() && area.y < at.z && at.z < area.YMax();
    // Work is done only when the tile enters or leaves the area, not on each scroll. A centre
    // exactly on the border is outside.
    if (std::exchange(showing, visible) == visible)
        return;
    visible ? TryUpdateTileVisuals() : HideTile();
}

void TileController::SetTileData(std::optional<ITileData> data)
{
    currentTileData = std::move(data);
    currentTileData ? TryUpdateTileVisuals() : HideTile();
}

void TileController::TryUpdateTileVisuals()
{
    if (showing && currentTileData)
        RedrawTile();
}

void TileController::RedrawTile()
{
    const bool needsModel = !cell || currentModelID != TileData().ModelID;
    if (needsModel)
        TakeCell();
    // A cell fresh from the pool may wear another tile's material, so a new model gets its
    // materials even if the ID is unchanged.
    if (needsModel || currentTextureID != TileData().ModelMaterialID)
        ApplyMaterials();
    // Comes last, because the model's Redraw may replace the material just applied, as a locked
    // mission does.
    tileModel()->Initialize(this);
}

void TileController::TakeCell()
{
    const Handle<TileModel> prefab = GetTileModelPrefab(TileData().ModelID);
    // Clears currentModelID too, so the new ID has to be stored after it.
    ReturnCellToPool();
    cell = &placement.sharedTilesPool->GetAvailable(prefab->GetObject());
    currentModelID = TileData().ModelID;
    cell->Use({});
    Transform& model = cell->cellObject->GetTransform();
    model.SetParent(placement.attachPoint, Keep::Local);
    model.SetLocalPosition(placement.worldPos);
}

void TileController::ApplyMaterials()
{
    currentTextureID = TileData().ModelMaterialID;
    tileModel()->SetMaterial(GetTileMaterial(currentTextureID));
    // Without a selector material for this ID, the earlier one stays.
    if (const Handle<Material> material = GetSelectorMaterial(TileData().SelectorMaterialID))
        selectorMaterial = material;
}

void TileController::HideTile()
{
    // The effects hang on the model's top locator. They go first, or they would travel with the
    // model to its next tile.
    KillActiveEffects();
    ReturnCellToPool();
}

void TileController::ReturnCellToPool()
{
    if (cell)
        std::exchange(cell, nullptr)->StopUsing();
    currentModelID.clear();
}

void TileController::PlayFX(const Handle<SceneObject>& effectTemplate)
{
    // Effects that have ended by themselves leave null handles, which are dropped here so that the
    // list does not grow.
    std::erase_if(activeEffects, [](const Handle<SceneObject>& effect) { return !effect; });
    activeEffects.push_back(Instantiate(effectTemplate, TopLocator()));
}

void TileController::KillActiveEffects()
{
    for (const Handle<SceneObject>& effect : std::exchange(activeEffects, {}))
        Destroy(effect);
}

} // namespace glimmets::HexMap
