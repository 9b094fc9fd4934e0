// Shapes and outlines drawn over the scene for developers. Solid shapes are drawn as their outlines too.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

/// A duration of 0 lasts for this frame.
namespace DebugDraw
{
void DrawLine(Vector3 start, Vector3 end, Color color, float duration);
void DrawWireSphere(Vector3 center, float radius, Color color, float duration);
void DrawWireCube(Vector3 center, Vector3 size, Color color, float duration);
inline constexpr auto DrawSolidSphere = DrawWireSphere;
inline constexpr auto DrawSolidCube = DrawWireCube;
} // namespace DebugDraw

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

private:
    void LateUpdate() override { DrawBones(GetTransform()); }
    void DrawBones(const Transform& parent) const;

    Color cubeColor{0, 0, 1, 1};
    float cubeSize = 0.02f;
    Color boneColor{1, 0, 0, 1};
};

} // namespace glimmets
