/*
 * Remembers where an object has been and draws those points as a flat ribbon whose width and
 * colour follow their age. LateUpdate ages, adds and drops points, and Draw and GetBounds work
 * from what it leaves. Disabling empties the queue, so that no ribbon spans the gap to wherever
 * the object is enabled again.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine
{
namespace
{
constexpr float leastPointDistance = 0.05f;
}

REGISTER_TYPE(TrailRenderer, EffectRenderer);

void TrailRenderer::Describe(Type<TrailRenderer>& type)
{
    type.Field("time", &TrailRenderer::time);
    type.Field("width", &TrailRenderer::width);
    type.Field("widthOverLife", &TrailRenderer::widthOverLife);
    type.Field("color", &TrailRenderer::color);
}

void TrailRenderer::LateUpdate()
{
    for (Point& point : points)
        point.age += Time::DeltaTime();
    const Vector3 position = GetTransform().Position();
    // A resting object adds nothing until it is 0.05, times UnitScale, away from its last point.
    if (points.empty() || Vector3::Distance(points.back().position, position) >= leastPointDistance * UnitScale())
        points.push_back({position});
    // Ageing came before adding, so a new point is kept at age 0, unless time is 0.
    std::erase_if(points, [this](const Point& point) { return point.age >= time; });
}

void TrailRenderer::OnDisable()
{
    EffectRenderer::OnDisable();
    Clear();
}

void TrailRenderer::Draw(DrawList& list)
{
    if (points.size() < 2 || time <= 0)
        return;
    const Vector3 view = list.GetCamera().GetTransform().Forward();
    const auto edgeAt = [&](size_t index, float v) {
        // Runs from the previous point to the next, and an end point stands in for its missing
        // neighbour. Both quads that meet at a point compute the same edge there, which leaves no
        // gap.
        const Vector3 along =
            points[std::min(index + 1, points.size() - 1)].position - points[index ? index - 1 : 0].position;
        const float age = points[index].age / time;
        const Vector3 across =
            Vector3::Cross(view, along).Normalized() * (width * UnitScale() * widthOverLife.Evaluate(age));
        return Vertex{points[index].position + across * (v - 0.5f), {1 - age, v}, ColorAt(color, age)};
    };
    std::vector<Vertex> corners;
    for (size_t i = 1; i < points.size(); ++i)
        corners.insert(corners.end(), {edgeAt(i - 1, 0), edgeAt(i - 1, 1), edgeAt(i, 1), edgeAt(i, 0)});
    list.AddQuads(Style(), corners);
}

Bounds TrailRenderer::GetBounds() const
{
    if (points.empty())
        return Renderer::GetBounds();
    Bounds bounds{points.front().position, {}};
    float widest = 0;
    for (const Point& point : points)
    {
        bounds.Encapsulate(point.position);
        widest = std::max(widest, std::abs(widthOverLife.Evaluate(time > 0 ? point.age / time : 0)));
    }
    // Half of this falls on either side, as the ribbon reaches half its width from its points.
    bounds.size += Vector3::one * (width * UnitScale() * widest);
    return bounds;
}

} // namespace engine
