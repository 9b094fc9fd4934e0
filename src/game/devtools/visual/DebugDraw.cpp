/*
 * Turns shapes, colliders and bones into debug lines. The static Draw calls add to five lists on
 * one shared DebugDraw, which is created when first needed; its LateUpdate draws each list, counts
 * the times down and drops what has run out. The collider and bone components skip the queue and
 * draw afresh on each LateUpdate. Queued shapes and colliders share SphereLines and CubeLines for
 * their outlines.
 */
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

void DrawQueuedLine(const DebugDraw::Line& line)
{
    DebugLines::Draw(line.pos, line.end, line.color);
}

void DrawQueuedSphere(const DebugDraw::Sphere& sphere)
{
    DebugDraw::SphereLines(sphere.pos, sphere.radius, sphere.color);
}

void DrawQueuedCube(const DebugDraw::Cube& cube)
{
    DebugDraw::CubeLines(Matrix4{}, cube.pos, cube.size, cube.color);
}
} // namespace

REGISTER_TYPE(DebugDraw, Component);
REGISTER_TYPE(GizmosHelper, Component);
REGISTER_TYPE(DrawWireColliders, Component);
REGISTER_TYPE(ShowBones, Component);
REGISTER_TYPE(ShowAnim, Component);

DebugDraw& DebugDraw::Get()
{
    if (!_instance)
        _instance = SceneObject::Create("DebugDraw")->AddComponent<DebugDraw>();
    return *_instance;
}

void DebugDraw::OnDestroy()
{
    // Only the shared instance clears the handle, after which Get makes a new one; any other
    // DebugDraw that is destroyed leaves it alone.
    if (_instance.GetLife() == GetLife())
        _instance = {};
}

void DebugDraw::DrawLine(Vector3 start, Vector3 end, Color color, float duration)
{
    // The inner braces fill the DebugObj base in its order of colour, position and time, and the
    // value after them is the shape's own, so the order of those fields matters here and in the
    // calls below.
    Get()._lines.push_back({{color, start, duration}, end});
}

void DebugDraw::DrawWireSphere(Vector3 center, float radius, Color color, float duration)
{
    Get()._wireSpheres.push_back({{color, center, duration}, radius});
}

void DebugDraw::DrawSolidSphere(Vector3 center, float radius, Color color, float duration)
{
    Get()._solidSpheres.push_back({{color, center, duration}, radius});
}

void DebugDraw::DrawWireCube(Vector3 center, Vector3 size, Color color, float duration)
{
    Get()._wireCubes.push_back({{color, center, duration}, size});
}

void DebugDraw::DrawSolidCube(Vector3 center, Vector3 size, Color color, float duration)
{
    Get()._solidCubes.push_back({{color, center, duration}, size});
}

size_t DebugDraw::QueuedCount() const
{
    return _lines.size() + _wireSpheres.size() + _solidSpheres.size() + _wireCubes.size() + _solidCubes.size();
}

template <class Shape>
void DebugDraw::DrawAll(std::vector<Shape>& shapes, void (*draw)(const Shape&))
{
    for (Shape& shape : shapes)
    {
        // Drawn before its time is reduced, so even a duration of 0 gets one frame. With 0.05 s
        // and frames of 0.02 s, the rest goes 0.03, 0.01, -0.01, and the shape is drawn three
        // times.
        draw(shape);
        shape.time -= Time::DeltaTime();
    }
    std::erase_if(shapes, [](const Shape& shape) { return shape.time <= 0; });
}

void DebugDraw::LateUpdate()
{
    DrawAll(_lines, DrawQueuedLine);
    DrawAll(_wireSpheres, DrawQueuedSphere);
    DrawAll(_solidSpheres, DrawQueuedSphere);
    DrawAll(_wireCubes, DrawQueuedCube);
    DrawAll(_solidCubes, DrawQueuedCube);
}

void DebugDraw::SphereLines(Vector3 center, float radius, Color color)
{
    // Three circles about the centre, one in each plane: right and up, up and forward, forward and
    // right.
    for (size_t axis = 0; axis < axes.size(); ++axis)
    {
        // With 24 segments a step is 15 degrees, so step 6 lies on the second axis. The last line
        // runs to step 24, a full turn, which closes the circle.
        const auto pointAt = [&](int step) {
            const float angle = 2 * Math::pi * float(step) / circleSegments;
            return center + (axes[axis] * std::cos(angle) + axes[(axis + 1) % 3] * std::sin(angle)) * radius;
        };
        for (int step = 0; step < circleSegments; ++step)
            DebugLines::Draw(pointAt(step), pointAt(step + 1), color);
    }
}

void DebugDraw::CubeLines(const Matrix4& space, Vector3 center, Vector3 size, Color color)
{
    // The dot product picks out one component of the size: for (2, 4, 6), axis 1 gives (0, 2, 0).
    // The remainder lets callers pass axis + 1 and axis + 2 without wrapping them.
    const auto half = [&](size_t axis) { return axes[axis % 3] * (Vector3::Dot(axes[axis % 3], size) / 2); };
    for (size_t axis = 0; axis < axes.size(); ++axis)
        for (const float across : {-1.0f, 1.0f})
            for (const float up : {-1.0f, 1.0f})
            {
                // The middle of one edge; four for each of three axes make the 12 edges. For size
                // (2, 4, 6) about zero, axis 0 with both signs negative has its middle at (0, -2,
                // -3) and runs from (-1, -2, -3) to (1, -2, -3). The matrix is applied to the ends
                // last, so the whole cube follows its space.
                const Vector3 middle = center + half(axis + 1) * across + half(axis + 2) * up;
                DebugLines::Draw(space.MultiplyPoint(middle - half(axis)), space.MultiplyPoint(middle + half(axis)),
                                 color);
            }
}

void DrawWireColliders::LateUpdate()
{
    // Looks at direct children only, not at this object or at deeper levels.
    for (const auto& child : GetTransform().Children())
    {
        // The cube turns with the child; the sphere is measured in the world.
        if (const auto box = child->GetObject().GetComponent<BoxCollider>())
        {
            DebugDraw::CubeLines(child->LocalToWorld(), Vector3::zero, box->GetBounds().size, colliderColor);
            // A line to the point one unit along the child's own forward shows which way it faces.
            DebugLines::Draw(child->Position(), child->TransformPoint(Vector3::forward), colliderColor);
        }
        if (const auto sphere = child->GetObject().GetComponent<SphereCollider>())
        {
            // A sphere stays round under uneven scale, so the largest component counts: radius 0.5
            // at scale (1, 3, 2) is drawn as 1.5.
            const Vector3 scale = child->LocalScale();
            DebugDraw::SphereLines(sphere->GetBounds().center, sphere->Radius() * std::max({scale.x, scale.y, scale.z}),
                                   colliderColor);
        }
    }
}

void ShowBones::Describe(Type<ShowBones>& type)
{
    type.Field("_cubeColor", &ShowBones::_cubeColor);
    type.Field("_cubeSize", &ShowBones::_cubeSize);
    type.Field("_boneColor", &ShowBones::_boneColor);
}

void ShowBones::DrawCube(Vector3 pos) const
{
    // Draws three crossing lines rather than a cube's edges, each reaching half the size either
    // way: 0.01 for the default 0.02.
    const float h = _cubeSize * 0.5f;
    for (const Vector3 axis : axes)
        DebugLines::Draw(pos - axis * h, pos + axis * h, _cubeColor, 0, false);
}

// Marks this joint, draws a line to each child and repeats from there. A joint without children
// gets only its mark, which ends the recursion.
void ShowBones::DrawBones(const Transform& parent) const
{
    DrawCube(parent.Position());
    for (const auto& child : parent.Children())
    {
        DebugLines::Draw(parent.Position(), child->Position(), _boneColor, 0, false);
        DrawBones(*child);
    }
}

} // namespace glimmets
