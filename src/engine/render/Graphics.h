#pragma once

#include "engine/render/Image.h"

namespace engine
{

class Camera;
struct Shader;

/// Draws the cameras. All but Prepare and CountDrawCalls need a Window, and throw InvalidOperationError without one.
class Graphics
{
public:
    struct Statistics
    {
        int drawCalls = 0;
        int triangles = 0;
    };

    /// The screen as it would be shown now, with smoothed edges.
    static Image Capture();
    /// What a camera with a target texture sees, with its transparency.
    static Image Capture(const Camera& camera);

    /// Draws a frame as a visible window would, and waits until it is finished.
    static void DrawAndWait();

    /// Readies a shader now, so that its first draw does not stall a frame. Without a window nothing is drawn, and
    /// there is nothing to ready.
    static void Prepare(const Shader& shader);

    /// What drawing the scene would take now.
    static Statistics CountDrawCalls();
};

} // namespace engine
