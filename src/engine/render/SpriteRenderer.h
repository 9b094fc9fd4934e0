#pragma once

#include "engine/render/Renderer.h"

namespace engine
{

class Texture;

/// Draws a picture, or a part of one, as a rectangle in its object's x-y plane.
class SpriteRenderer : public Renderer
{
public:
    static void Describe(Type<SpriteRenderer>& type);

    void Draw(DrawList& list) override;
    Bounds GetBounds() const override;

    Handle<Texture> texture;
    /// The part of the texture that is shown, in texture coordinates.
    Rect region{0, 0, 1, 1};
    Vector2 size{1, 1};
    Vector2 pivot{0.5f, 0.5f};
    Color color{1, 1, 1, 1};

private:
    /// In world space, for a point of the rectangle from (0, 0) to (1, 1).
    Vector3 PointAt(Vector2 fraction) const;
};

} // namespace engine
