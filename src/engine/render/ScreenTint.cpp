/*
 * Covers one camera's view with a single coloured quad, set up by Cover and skipped by Draw for
 * other cameras.
 */
#include "engine/render/ScreenTint.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine
{

void ScreenTint::Cover(const Camera& covered)
{
    camera = covered;
    // Stops at the first layer that the camera shows; if it shows none, the object ends on layer
    // 31.
    for (int layer = 0; layer < 32 && !covered.Shows(GetObject().Layer()); ++layer)
        GetObject().SetLayer(layer);
}

void ScreenTint::Draw(DrawList& list)
{
    if (camera.Get() != &list.GetCamera() || color.a <= 0)
        return;
    std::vector<Vertex> corners;
    // The view runs from 0 to 1, so these corners reach a whole view past each edge. The small
    // step beyond the near plane keeps the quad from being clipped.
    for (const Vector2 corner : {Vector2{-1, -1}, Vector2{-1, 2}, Vector2{2, 2}, Vector2{2, -1}})
        corners.push_back(
            {camera->ViewportToWorldPoint(Vector3::FromXY(corner, camera->nearClipPlane + 0.01f)), {}, color});
    list.place.order = std::numeric_limits<int>::max();
    list.AddQuads({}, corners);
}

} // namespace engine
