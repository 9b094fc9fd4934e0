// Which control a touch would reach where, as the interface stands when the map is taken. It keeps that answer for
// later, so that one can ask after the screen has changed what lay under a place at the time.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine
{
class SceneObject;

class TouchMap
{
public:
    /// Of every interface root on the screen now.
    static TouchMap Now();

    /// The object whose touch area was in front at the pixel, if any; none once that object is gone.
    Handle<SceneObject> HitAt(Vector2 pixel) const;

private:
    struct Area
    {
        Handle<SceneObject> object;
        /// In pixels: what the touch area covers, and the larger rectangle that a small one is touched over.
        Rect area;
        Rect reach;
        std::optional<Rect> clip;
    };

    /// Back to front.
    std::vector<Area> areas;
};

} // namespace engine
