// Convex shapes placed in the world, and the two questions that all of physics asks of them: how far apart two are,
// and when one that moves will touch another.
#pragma once

#include "engine/core/Math.h"

namespace engine
{

// Shapes must overlap by more than this to count as overlapping, so that one placed at a point of contact does not.
constexpr float overlapSlop = 5e-4f;

// An axis-aligned box around a shape or its path, for ruling pairs out cheaply.
struct AlignedBox
{
    Vector3 min;
    Vector3 max;

    bool Meets(const AlignedBox& other) const
    {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
};

struct ConvexShape
{
    enum class Kind
    {
        Sphere,
        Box,
        Hull
    };

    static ConvexShape Sphere(Vector3 center, float radius);
    static ConvexShape Box(Vector3 center, const Quaternion& rotation, Vector3 halfSize);
    // The convex hull of `corners`, which are in world directions from `center` and must outlive the shape.
    static ConvexShape Hull(Vector3 center, std::span<const Vector3> corners);

    // Everything that the shape covers, and a little more.
    AlignedBox Reach() const
    {
        const Vector3 padded = extents + Vector3{0.01f, 0.01f, 0.01f};
        return {center - padded, center + padded};
    }
    // The same along the whole of `motion`.
    AlignedBox Reach(Vector3 motion) const;

    Kind kind = Kind::Sphere;
    Vector3 center;
    // How far the shape extends from its centre along the world's axes.
    Vector3 extents;
    float radius = 0;
    Vector3 halfSize;
    std::array<Vector3, 3> axes;
    std::span<const Vector3> corners;
};

struct Separation
{
    // Negative when the shapes overlap.
    float distance = 0;
    // Points from the second shape at the first.
    Vector3 normal;
    // On the surface of the second shape.
    Vector3 point;
};

struct Impact : Separation
{
    // How much of the motion was covered, from 0 to 1.
    float fraction = 0;
};

Separation Separate(const ConvexShape& first, const ConvexShape& second);

// Where `moving` first touches `fixed` while closing in on it. Shapes that touch but are parting have no impact.
std::optional<Impact> Sweep(ConvexShape moving, Vector3 motion, const ConvexShape& fixed);

} // namespace engine
