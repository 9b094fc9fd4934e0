// What is seen of a tile: its pooled model, and the marker on the selected one.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/maps/view/TileController.h"

namespace glimmets::HexMap
{

// Serves whichever controller takes it from the pool next.
class TileModel : public Component, public DynamicContent::ICellHandler
{
public:
    static void Describe(Type<TileModel>& type);

    void Initialize(Handle<TileController> owner);
    virtual void Redraw() = 0;

    const Handle<TileController>& Controller() const { return controller; }
    // Where the selector, decorations and effects stand.
    const Handle<Transform>& TopLocator() const { return topLocator; }
    Handle<Material> GetMaterial() const { return meshRenderer->SharedMaterial(); }
    void SetMaterial(const Handle<Material>& material) { meshRenderer->SetSharedMaterial(material); }

    std::any Context() const override { return {}; }
    void SetContext(const std::any&) override {}
    Vector2 GetSizeForContext(const std::any&) const override { return {}; }

private:
    Handle<MeshRenderer> meshRenderer;
    Handle<Transform> topLocator;
    Handle<TileController> controller;
};

class TileSelector : public Component
{
public:
    static void Describe(Type<TileSelector>& type);

    void Init(Handle<Transform> parent);
    // Null hides it.
    void SetTile(const Handle<TileController>& tile);

private:
    Handle<MeshRenderer> meshRenderer;
    Handle<Transform> defaultParent;
};

} // namespace glimmets::HexMap
