/*
 * Draws a textured rectangle whose corners are worked out in world space here, not by a matrix.
 * Draw and GetBounds both go through PointAt, so the box follows the same size, pivot and
 * transform as the picture.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace engine
{
namespace
{

// In the corner order that quadIndices expects.
constexpr std::array<Vector2, 4> cornerFractions{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

} // namespace

REGISTER_TYPE(SpriteRenderer, Renderer);

void SpriteRenderer::Describe(Type<SpriteRenderer>& type)
{
    type.OptionalField("texture", &SpriteRenderer::texture);
    type.Field("region", &SpriteRenderer::region);
    type.Field("size", &SpriteRenderer::size);
    type.Field("pivot", &SpriteRenderer::pivot);
    type.Field("color", &SpriteRenderer::color);
}

void SpriteRenderer::Draw(DrawList& list)
{
    if (color.a <= 0)
        return;
    std::array<Vertex, 4> corners;
    std::ranges::transform(cornerFractions, corners.begin(), [this](Vector2 fraction) {
        // One fraction picks both the place and the texture coordinate: with the region {0.5, 0,
        // 0.5, 1}, the top left corner reads (0.5, 1).
        return Vertex{PointAt(fraction), region.Min() + Vector2::Scale(region.Size(), fraction), color};
    });
    static const Shader& plain = Shader::Get("Particles/Alpha");
    list.AddQuads({SharedMaterial().Get(), &plain, texture.Get()}, corners);
}

Bounds SpriteRenderer::GetBounds() const
{
    // Starts at a real corner, since a box begun at zero would take in the world's origin.
    Bounds bounds{PointAt({}), {}};
    for (const Vector2 fraction : cornerFractions)
        bounds.Encapsulate(PointAt(fraction));
    return bounds;
}

Vector3 SpriteRenderer::PointAt(Vector2 fraction) const
{
    // With a size of (2, 1) and a centred pivot, fraction (0, 0) lies at (-1, -0.5) in the
    // object's space.
    return GetTransform().TransformPoint(Vector3::FromXY(Vector2::Scale(fraction - pivot, size)));
}

} // namespace engine
