#pragma once

#include "engine/core/Math.h"

namespace engine
{

class DrawList;

/// Thin lines for developers, shown by every camera that shows the default layer.
class DebugLines
{
public:
    /// Lasts for this frame, or for `duration` seconds.
    static void Draw(Vector3 from, Vector3 to, Color color, float duration = 0, bool depthTest = true);
    static int Count();

    static void AddTo(DrawList& list);
};

} // namespace engine
