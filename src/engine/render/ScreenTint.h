#pragma once

#include "engine/render/Renderer.h"

namespace engine
{

class Camera;

// Lays one colour over everything that one camera shows.
class ScreenTint : public Renderer
{
public:
    // Also moves the object to a layer that the camera shows.
    void Cover(const Camera& covered);
    void Draw(DrawList& list) override;

    Color color;

private:
    Handle<const Camera> camera;
};

} // namespace engine
