#pragma once

#include "engine/render/Renderer.h"

namespace engine
{

/// Draws a ribbon through a list of points, turned to face the camera.
class LineRenderer : public Renderer
{
public:
    static void Describe(Type<LineRenderer>& type);

    void Draw(DrawList& list) override;

    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    /// The length that one repeat of the texture covers; 0 stretches it over the whole line.
    float tileLength = 0;
};

} // namespace engine
