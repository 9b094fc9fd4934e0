#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine
{

class DrawList;
class Material;

/// A component that draws while it is enabled, for every camera that shows its object's layer. A subclass that
/// overrides OnEnable or OnDisable calls these too.
class Renderer : public Component
{
public:
    Renderer();
    ~Renderer() override;
    static void Describe(Type<Renderer>& type);

    /// The enabled renderers, in the order in which they were enabled.
    static std::span<Renderer* const> Active();

    /// Adds to the list, and changes nothing in the scene: frames that nobody sees are not drawn.
    virtual void Draw(DrawList& list) = 0;
    /// The box round what is drawn, in world space.
    virtual Bounds GetBounds() const;

    /// The material in use, which other renderers may share.
    Handle<Material> SharedMaterial() const;
    void SetSharedMaterial(Handle<Material> value);
    /// This renderer's own copy of its material, made at the first call. Changes to it touch no other renderer.
    Material& GetMaterial();

    /// Added to the order that the renderer's group gives it.
    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<Material> material;
    std::unique_ptr<Material> ownMaterial;
};

} // namespace engine
