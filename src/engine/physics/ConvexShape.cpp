/*
 * Measures the gap between two convex shapes and finds when a moving one first touches another.
 * Separate picks a closed formula for spheres and sphere-box pairs and hands the rest to Bullet
 * through a thin adapter. Sweep calls Separate again and again, moving the shape forward by as
 * much as the gap allows. Throughout, the normal points from the second shape to the first and the
 * point lies on the second, so swapping the arguments means converting the result.
 */
#include "engine/physics/ConvexShape.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine
{
namespace
{

// A ray this close to a hull counts as having hit it.
constexpr float rayTolerance = 1e-3f;
// Gaps up to this count as touching in Sweep, and a centre this near a box's surface keeps the
// plain face normal.
constexpr float impactTolerance = 1e-5f;
// Bounds the loop in Sweep. A shape still closing in after this many steps is reported as a hit
// where it has got to.
constexpr int maxSweepRefinements = 40;
// Motion at a shallower angle than this slides along a surface instead of striking it.
constexpr float grazingSlope = 1e-4f;
// Bullet finds no normal between two sharp shapes that just touch, so it is given boxes with slightly round edges.
constexpr float boxRounding = 0.01f;

btVector3 ToBullet(Vector3 v)
{
    return {v.x, v.y, v.z};
}

Vector3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

Vector3 Abs(Vector3 v)
{
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

// Shows a shape to Bullet as a sharp core with a margin around it, without copying anything.
class BulletShape final : public btConvexInternalShape
{
public:
    explicit BulletShape(const ConvexShape& shape) : shape(shape)
    {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        // The margin is taken out of the box's core, so the faces stay in place: a half size of
        // 0.5 becomes 0.49 plus 0.01. Capping it at the smallest half size keeps the core of a
        // thin box from turning inside out. A sphere is a point with its radius as margin, and a
        // hull has none.
        m_collisionMargin = shape.kind == ConvexShape::Kind::Box
                                ? std::min({boxRounding, shape.halfSize.x, shape.halfSize.y, shape.halfSize.z})
                                : shape.radius;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override
    {
        const Vector3 towards = FromBullet(direction);
        if (shape.kind == ConvexShape::Kind::Hull)
        {
            return ToBullet(
                std::ranges::max(shape.corners, {}, [&](Vector3 corner) { return Vector3::Dot(corner, towards); }));
        }
        Vector3 corner;
        for (int i = 0; i < 3 && shape.kind == ConvexShape::Kind::Box; ++i)
        {
            const Vector3 axis = shape.axes[i];
            // The sign of each dot product picks the corner furthest along the direction. For a
            // sphere the loop does not run and the core stays a point at the centre.
            corner += axis * std::copysign(shape.halfSize[i] - m_collisionMargin, Vector3::Dot(axis, towards));
        }
        return ToBullet(corner);
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override
    {
        for (int i = 0; i < count; ++i)
            vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }

    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "ConvexShape"; }

private:
    const ConvexShape& shape;
};

Separation SeparateConvex(const ConvexShape& first, const ConvexShape& second)
{
    const BulletShape a(first);
    const BulletShape b(second);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput input;
    // The second shape is put at the origin, which keeps the numbers small, and so precise, for
    // shapes far out in the world. Only an offset is needed, because axes and corners are already
    // in world directions.
    input.m_transformA = btTransform(btMatrix3x3::getIdentity(), ToBullet(first.center - second.center));
    input.m_transformB.setIdentity();
    btPointCollector result;
    btGjkPairDetector(&a, &b, &simplex, &penetration).getClosestPoints(input, result, nullptr);
    // With no answer from Bullet the shapes are taken to be just touching, along the line between
    // their centres.
    if (!result.m_hasResult)
        return {0, (first.center - second.center).Normalized(), first.center};
    return {result.m_distance, FromBullet(result.m_normalOnBInWorld),
            second.center + FromBullet(result.m_pointInWorld)};
}

// Balls against balls and boxes are nearly all that happens, and have closed forms that are exact and far quicker.
Separation SeparateSpheres(const ConvexShape& first, const ConvexShape& second)
{
    const Vector3 offset = first.center - second.center;
    const float length = offset.Magnitude();
    // Spheres with the same centre have no direction between them, so any unit vector serves and
    // nothing is divided by zero.
    const Vector3 normal = length > 0 ? offset / length : Vector3{1, 0, 0};
    return {length - first.radius - second.radius, normal, second.center + normal * second.radius};
}

Separation SeparateSphereFromBox(const ConvexShape& sphere, const ConvexShape& box)
{
    const Vector3 offset = sphere.center - box.center;
    Vector3 outside;
    Vector3 normal;
    float distance = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i)
    {
        const float along = Vector3::Dot(offset, box.axes[i]);
        // Negative while the centre is between the two faces of this axis. If that holds for all
        // three, the largest value marks the nearest face: offset (0.5, 0.9, 0) in a box of half
        // size 1 gives -0.5, -0.1 and -1, so the normal is +y and the distance -0.1.
        const float beyond = std::abs(along) - box.halfSize[i];
        const Vector3 face = along < 0 ? -box.axes[i] : box.axes[i];
        outside += face * std::max(beyond, 0.0f);
        if (beyond > distance)
        {
            distance = beyond;
            normal = face;
        }
    }
    // Outside, the nearest point may be on an edge or corner, so the overshoots are combined: (3,
    // 4, 0) lies 5 away. Closer than the tolerance that vector is too short to normalize, and the
    // face's normal stands.
    if (distance > impactTolerance)
    {
        distance = outside.Magnitude();
        normal = outside / distance;
    }
    return {distance - sphere.radius, normal, sphere.center - normal * distance};
}

} // namespace

ConvexShape ConvexShape::Sphere(Vector3 center, float radius)
{
    return {.kind = Kind::Sphere, .center = center, .extents = {radius, radius, radius}, .radius = radius};
}

ConvexShape ConvexShape::Box(Vector3 center, const Quaternion& rotation, Vector3 halfSize)
{
    ConvexShape box{.kind = Kind::Box, .center = center, .halfSize = Abs(halfSize)};
    box.axes = {rotation * Vector3{1, 0, 0}, rotation * Vector3{0, 1, 0}, rotation * Vector3{0, 0, 1}};
    // Each turned axis adds its share: a box of half size 1, turned 45 degrees about y, reaches
    // about 1.41 along x and z.
    for (int i = 0; i < 3; ++i)
        box.extents += Abs(box.axes[i]) * box.halfSize[i];
    return box;
}

ConvexShape ConvexShape::Hull(Vector3 center, std::span<const Vector3> corners)
{
    // The search for the furthest corner needs at least one, so an empty hull becomes a point.
    if (corners.empty())
        return Sphere(center, 0);
    ConvexShape hull{.kind = Kind::Hull, .center = center, .corners = corners};
    // Extents are symmetric about the centre: corners with x from 1 to 3 give 3, which covers -3
    // to 3.
    for (const Vector3 corner : corners)
        hull.extents = Vector3::Max(hull.extents, Abs(corner));
    return hull;
}

AlignedBox ConvexShape::Reach(Vector3 motion) const
{
    const AlignedBox start = Reach();
    // Grows only the sides that the motion heads for: (2, -1, 0) moves max.x by 2 and min.y by -1.
    return {start.min + Vector3::Min(motion, {}), start.max + Vector3::Max(motion, {})};
}

Separation Separate(const ConvexShape& first, const ConvexShape& second)
{
    using enum ConvexShape::Kind;
    if (first.kind == Sphere && second.kind == Sphere)
        return SeparateSpheres(first, second);
    if (first.kind == Sphere && second.kind == Box)
        return SeparateSphereFromBox(first, second);
    if (first.kind == Box && second.kind == Sphere)
    {
        const Separation mirrored = SeparateSphereFromBox(second, first);
        // Walks from the box's surface across the gap to the sphere's. For a box face at x = 1 and
        // a sphere of radius 1 at x = 4, the distance is 2 and the point moves to x = 3.
        return {mirrored.distance, -mirrored.normal, mirrored.point + mirrored.normal * mirrored.distance};
    }
    return SeparateConvex(first, second);
}

// The distance between two convex shapes is a convex function of the motion, so Newton's method closes in on the
// first touch from before it and never steps through anything.
std::optional<Impact> Sweep(ConvexShape moving, Vector3 motion, const ConvexShape& fixed)
{
    const Vector3 start = moving.center;
    const float minClosing = motion.Magnitude() * grazingSlope;
    const bool isRayAtHull =
        moving.kind == ConvexShape::Kind::Sphere && moving.radius == 0 && fixed.kind == ConvexShape::Kind::Hull;
    Separation gap = Separate(moving, fixed);
    float fraction = 0;
    for (int i = 0;; ++i)
    {
        const float closing = -Vector3::Dot(gap.normal, motion);
        // Tested before the distance, so touching shapes that part or slide do not hit. No motion
        // at all ends here too, as 0 <= 0.
        if (closing <= minClosing)
            return std::nullopt;
        if (gap.distance <= impactTolerance || i == maxSweepRefinements)
            return Impact{gap, fraction};
        // The part of the motion that would use up the gap at the present rate: a gap of 2 closing
        // by 8 adds 0.25.
        fraction += gap.distance / closing;
        if (fraction > 1)
            return std::nullopt;
        // Measured from the start each time, so rounding does not build up over the steps.
        moving.center = start + motion * fraction;
        const Vector3 approachNormal = gap.normal;
        gap = Separate(moving, fixed);
        // A point on a hull has no direction from it; the face it came towards has.
        if (isRayAtHull && gap.distance < rayTolerance)
            return Impact{{0, approachNormal, moving.center}, fraction};
    }
}

} // namespace engine
