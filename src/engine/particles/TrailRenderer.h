#pragma once

#include "engine/particles/EffectRenderer.h"

namespace engine
{

// A ribbon along the way its object has lately come, turned to face the camera.
class TrailRenderer : public EffectRenderer
{
public:
    static void Describe(Type<TrailRenderer>& type);

    void Clear() { points.clear(); }

    void LateUpdate() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;
    /// Round the points kept, widened by the ribbon's width.
    Bounds GetBounds() const override;

    // Seconds for which a point lasts; at 0 none is kept.
    float time = 0.3f;
    float width = 0.5f;
    Curve widthOverLife{1};
    Color color;

private:
    struct Point
    {
        Vector3 position;
        float age = 0;
    };

    // The oldest comes first.
    std::deque<Point> points;
};

} // namespace engine
