/*
 * Keeps the list of enabled renderers and settles which material a renderer uses. OnEnable appends
 * to the list and OnDisable removes from it, while Active gives a view of the list itself, so a
 * span must not be held while renderers are switched on or off. A renderer's own material, once
 * made, goes before the shared one.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Lifetime.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace engine
{
namespace
{

std::vector<Renderer*>& EnabledRenderers()
{
    return Immortal<std::vector<Renderer*>>();
}

} // namespace

REGISTER_TYPE(Renderer, Component);

Renderer::Renderer() = default;

// Defined here because destroying ownMaterial needs the full Material, which the header only
// declares.
Renderer::~Renderer() = default;

void Renderer::Describe(Type<Renderer>& type)
{
    type.OptionalField("material", &Renderer::material);
    type.Field("sortingOrder", &Renderer::sortingOrder);
}

std::span<Renderer* const> Renderer::Active()
{
    return EnabledRenderers();
}

Bounds Renderer::GetBounds() const
{
    return {GetTransform().Position(), {}};
}

Handle<Material> Renderer::SharedMaterial() const
{
    return ownMaterial ? Handle<Material>(ownMaterial.get()) : material;
}

void Renderer::SetSharedMaterial(Handle<Material> value)
{
    // SharedMaterial may have handed out the own copy. Setting that again must not reach the reset
    // below, which would destroy it.
    if (ownMaterial && value == ownMaterial.get())
        return;
    material = value;
    ownMaterial.reset();
}

Material& Renderer::GetMaterial()
{
    if (!ownMaterial)
        ownMaterial = material ? material->Clone() : std::make_unique<Material>();
    return *ownMaterial;
}

void Renderer::OnEnable()
{
    EnabledRenderers().push_back(this);
}

void Renderer::OnDisable()
{
    std::erase(EnabledRenderers(), this);
}

} // namespace engine
