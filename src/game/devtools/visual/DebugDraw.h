// Shapes and outlines drawn over the scene for developers, as thin debug lines: solid shapes are drawn as their
// outlines too. Code queues shapes on the one DebugDraw; components outline colliders and bones; GizmosHelper lets any
// code draw when the debug lines of a frame are made.
#pragma once

#include "engine/core/Matrix4.h"
#include "game/foundation/SingletonBehavior.h"

namespace glimmets
{

/// Keeps each queued shape on the screen for its duration; a duration of 0 lasts for one frame.
class DebugDraw : public Component
{
public:
    struct DebugObj
    {
        Color color;
        Vector3 pos;
        float time = -1;
    };
    struct Line : DebugObj
    {
        Vector3 end;
    };
    struct Sphere : DebugObj
    {
        float radius = 0;
    };
    struct Cube : DebugObj
    {
        Vector3 size;
    };

    /// Made, on an object of its own, when first asked for.
    static DebugDraw& Get();

    static void DrawLine(Vector3 start, Vector3 end, Color color, float duration);
    static void DrawWireSphere(Vector3 center, float radius, Color color, float duration);
    static void DrawSolidSphere(Vector3 center, float radius, Color color, float duration);
    static void DrawWireCube(Vector3 center, Vector3 size, Color color, float duration);
    static void DrawSolidCube(Vector3 center, Vector3 size, Color color, float duration);

    /// The outlines themselves, for one frame.
    static void SphereLines(Vector3 center, float radius, Color color);
    static void CubeLines(const Matrix4& space, Vector3 center, Vector3 size, Color color);

    size_t QueuedCount() const;

private:
    void LateUpdate() override;
    void OnDestroy() override;
    /// Draws them, and forgets those whose time is up.
    template <class Shape>
    void DrawAll(std::vector<Shape>& shapes, void (*draw)(const Shape&));

    static inline Handle<DebugDraw> _instance;
    std::vector<Line> _lines;
    std::vector<Sphere> _wireSpheres;
    std::vector<Sphere> _solidSpheres;
    std::vector<Cube> _wireCubes;
    std::vector<Cube> _solidCubes;
};

struct LineSegment
{
    LineSegment(Vector3 p1, Vector3 p2, Color c = {0, 0, 0, 1}) : start(p1), end(p2), color(c) {}

    Vector3 start;
    Vector3 end;
    Color color;
};

/// Raises OnDraw while the frame's debug lines are made, for code that has no component of its own to draw from.
class GizmosHelper : public SpawningSingletonBehavior<GizmosHelper>
{
public:
    using GizmosCallback = Delegate<void()>;

    Event<> OnDraw;

private:
    void LateUpdate() override
    {
        if (OnDraw)
            OnDraw();
    }
};

/// Outlines the box and sphere colliders of its children.
class DrawWireColliders : public Component
{
    void LateUpdate() override;
};

/// Draws the hierarchy below its object as bones.
class ShowBones : public Component
{
public:
    static void Describe(Type<ShowBones>& type);

    void DrawBones(const Transform& parent) const;
    void DrawCube(Vector3 pos) const;

private:
    void LateUpdate() override { DrawBones(GetTransform()); }

    Color _cubeColor{0, 0, 1, 1};
    float _cubeSize = 0.02f;
    Color _boneColor{1, 0, 0, 1};
};

/// Stands in a model's scene to mark where its clips would be listed; the running game lists none.
class ShowAnim : public Component
{
public:
    void ShowAnimations(const Transform& /*parent*/) const {}
};

} // namespace glimmets
