#include "game/devtools/visual/DebugDraw.h"

#include "engine/physics/Collider.h"
#include "engine/render/DebugLines.h"

namespace glimmets
{

namespace
{
constexpr Color colliderColor{1, 0, 0, 1};
constexpr int circleSegments = 24;
constexpr std::array axes{Vector3::right, Vector3::up, Vector3::forward};
} // namespace

REGISTER_TYPE(DrawWireColliders, Component);
REGISTER_TYPE(ShowBones, Component);

void DebugDraw::DrawLine(Vector3 start, Vector3 end, Color color, float duration)
{
    DebugLines::Draw(start, end, color, duration);
}

void DebugDraw::DrawWireSphere(Vector3 center, float radius, Color color, float duration)
{
    for (size_t axis = 0; axis < axes.size(); ++axis)
    {
        const auto pointAt = [&](int step) {
            const float angle = 2 * Math::pi * float(step) / circleSegments;
            return center + (axes[axis] * std::cos(angle) + axes[(axis + 1) % 3] * std::sin(angle)) * radius;
        };
        for (int step = 0; step < circleSegments; ++step)
            DrawLine(pointAt(step), pointAt(step + 1), color, duration);
    }
}

void DebugDraw::DrawWireCube(Vector3 center, Vector3 size, Color color, float duration)
{
    const auto half = [&](size_t axis) { return axes[axis % 3] * (Vector3::Dot(axes[axis % 3], size) / 2); };
    for (size_t axis = 0; axis < axes.size(); ++axis)
        for (const float across : {-1.0f, 1.0f})
            for (const float up : {-1.0f, 1.0f})
            {
                const Vector3 middle = center + half(axis + 1) * across + half(axis + 2) * up;
                DrawLine(middle - half(axis), middle + half(axis), color, duration);
            }
}

void DrawWireColliders::LateUpdate()
{
    for (const auto& child : GetTransform().Children())
    {
        if (const auto box = child->GetObject().GetComponent<BoxCollider>())
        {
            DebugDraw::DrawWireCube(box->GetBounds().center, box->GetBounds().size, colliderColor, 0);
            DebugDraw::DrawLine(child->Position(), child->Position() + child->Forward(), colliderColor, 0);
        }
        if (const auto sphere = child->GetObject().GetComponent<SphereCollider>())
            DebugDraw::DrawWireSphere(sphere->GetBounds().center, sphere->GetBounds().Extents().x, colliderColor, 0);
    }
}

void ShowBones::Describe(Type<ShowBones>& type)
{
    type.Field("cubeColor", &ShowBones::cubeColor);
    type.Field("cubeSize", &ShowBones::cubeSize);
    type.Field("boneColor", &ShowBones::boneColor);
}

void ShowBones::DrawBones(const Transform& parent) const
{
    for (const Vector3 axis : axes)
        DebugLines::Draw(parent.Position() - axis * (cubeSize / 2), parent.Position() + axis * (cubeSize / 2),
                         cubeColor, 0, false);
    for (const auto& child : parent.Children())
    {
        DebugLines::Draw(parent.Position(), child->Position(), boneColor, 0, false);
        DrawBones(*child);
    }
}

} // namespace glimmets
