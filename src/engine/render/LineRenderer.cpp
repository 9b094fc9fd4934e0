/*
 * Builds a ribbon of one quad per pair of neighbouring points. Draw first measures the distance
 * along the line up to each point, then uses it to blend width, colour and texture position. Fewer
 * than two points give no quads.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace engine
{

REGISTER_TYPE(LineRenderer, Renderer);

void LineRenderer::Describe(Type<LineRenderer>& type)
{
    type.Field("positions", &LineRenderer::positions);
    type.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    type.Field("startWidth", &LineRenderer::startWidth);
    type.Field("endWidth", &LineRenderer::endWidth);
    type.Field("startColor", &LineRenderer::startColor);
    type.Field("endColor", &LineRenderer::endColor);
    type.Field("tileLength", &LineRenderer::tileLength);
}

void LineRenderer::Draw(DrawList& list)
{
    std::vector<Vector3> points;
    std::vector<float> distances;
    for (const Vector3 position : positions)
    {
        const Vector3 point = useWorldSpace ? position : GetTransform().TransformPoint(position);
        // Measured after the transform, so widths and tiles follow lengths in the world.
        distances.push_back(points.empty() ? 0 : distances.back() + Vector3::Distance(points.back(), point));
        points.push_back(point);
    }

    const Vector3 towardsCamera = -list.GetCamera().GetTransform().Forward();
    std::vector<Vertex> corners;
    for (std::size_t end = 1; end < points.size(); ++end)
    {
        // At right angles to both the segment and the view direction, so the quad shows its full
        // width.
        const Vector3 side = Vector3::Cross(points[end] - points[end - 1], towardsCamera).Normalized();
        // The corners follow the order that AddQuads expects.
        for (const auto& [index, v] : {std::pair{end - 1, 0.0f}, {end - 1, 1.0f}, {end, 1.0f}, {end, 0.0f}})
        {
            // Points at distances 0, 1 and 4 give 0, 0.25 and 1, so widths from 1 to 2 are 1.25 at
            // the middle point.
            const float along = Math::InverseLerp(0, distances.back(), distances[index]);
            // With a tile length of 2, a point at distance 3 gets 1.5 repeats.
            const float u = tileLength > 0 ? distances[index] / tileLength : along;
            const Vector3 offset = side * (Math::Lerp(startWidth, endWidth, along) * (v - 0.5f));
            corners.push_back({points[index] + offset, {u, v}, Color::Lerp(startColor, endColor, along)});
        }
    }
    static const Shader& plain = Shader::Get("Particles/Alpha");
    list.AddQuads({SharedMaterial().Get(), &plain}, corners);
}

} // namespace engine
