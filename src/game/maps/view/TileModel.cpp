/*
 * Binds a pooled model to the controller that has just taken it, and moves the single selection
 * marker from tile to tile.
 */
#include "game/maps/view/TileModel.h"

namespace glimmets::HexMap
{

REGISTER_TYPE(TileModel, Component);

void TileModel::Describe(Type<TileModel>& type)
{
    type.Field("meshRenderer", &TileModel::meshRenderer);
    type.Field("topLocator", &TileModel::topLocator);
}

void TileModel::Initialize(Handle<TileController> owner)
{
    // Set before Redraw, which reads its tile through Controller().
    controller = owner;
    Redraw();
}

REGISTER_TYPE(TileSelector, Component);

void TileSelector::Describe(Type<TileSelector>& type)
{
    type.Field("meshRenderer", &TileSelector::meshRenderer);
}

void TileSelector::Init(Handle<Transform> parent)
{
    defaultParent = parent;
    SetTile(nullptr);
}

void TileSelector::SetTile(const Handle<TileController>& tile)
{
    // The marker becomes a child of the tile's model, so the tile must be in sight. With null it
    // returns to the default parent, so it no longer hangs on a model that goes back to the pool.
    GetTransform().SetParent(tile ? tile->TopLocator() : defaultParent, Keep::Local);
    GetObject().SetActive(static_cast<bool>(tile));
    if (tile)
        meshRenderer->SetSharedMaterial(tile->SelectorMaterial());
}

} // namespace glimmets::HexMap
