/*
 * Turns each collider's local settings into a convex shape in the world and keeps that shape until
 * it goes stale. WorldShape asks the subclass's BuildShape for a new one when the transform's
 * version has moved on or a setter has called ShapeChanged. Enabling and disabling add the
 * collider to the current PhysicsWorld and remove it. A setter that alters geometry must call
 * ShapeChanged, or queries go on seeing the old shape.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine
{

REGISTER_TYPE(Collider, Component);
REGISTER_TYPE(SphereCollider, Collider);
REGISTER_TYPE(BoxCollider, Collider);
REGISTER_TYPE(MeshCollider, Collider);

void Collider::Describe(Type<Collider>& type)
{
    type.Field("isTrigger", &Collider::isTrigger);
    type.OptionalField("material", &Collider::material);
    type.Property("center", &Collider::Center, &Collider::SetCenter);
}

void Collider::SetCenter(Vector3 value)
{
    center = value;
    ShapeChanged();
}

Handle<Rigidbody> Collider::AttachedRigidbody() const
{
    return GetComponentInParent<Rigidbody>();
}

SceneObject& Collider::OwningObject() const
{
    const Handle<Rigidbody> body = AttachedRigidbody();
    return body ? body->GetObject() : GetObject();
}

Bounds Collider::GetBounds() const
{
    const ConvexShape& placed = WorldShape();
    return {placed.center, placed.extents * 2};
}

const ConvexShape& Collider::WorldShape() const
{
    const Transform& transform = GetTransform();
    // An empty version is unequal to every number, so ShapeChanged forces a rebuild even if the
    // transform has not moved.
    if (shapeVersion != transform.Version())
    {
        shape = BuildShape(transform.TransformPoint(center), transform.Rotation(), transform.WorldScale());
        shapeVersion = transform.Version();
    }
    return shape;
}

void Collider::OnEnable()
{
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable()
{
    // Contact notices queued earlier hold the old count, so they stay undelivered even if the
    // collider is enabled again before the report.
    ++disableCount;
    PhysicsWorld::Current().Remove(*this);
}

void SphereCollider::Describe(Type<SphereCollider>& type)
{
    type.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float value)
{
    radius = value;
    ShapeChanged();
}

ConvexShape SphereCollider::BuildShape(Vector3 worldCenter, const Quaternion&, Vector3 scale) const
{
    // A sphere cannot stretch, so the largest scale wins: radius 0.5 at scale (1, -3, 2) gives
    // 1.5.
    return ConvexShape::Sphere(worldCenter,
                               radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
}

void BoxCollider::Describe(Type<BoxCollider>& type)
{
    type.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vector3 value)
{
    size = value;
    ShapeChanged();
}

ConvexShape BoxCollider::BuildShape(Vector3 worldCenter, const Quaternion& rotation, Vector3 scale) const
{
    // Half sizes: size (1, 1, 1) at scale (2, 4, 2) gives (1, 2, 1). ConvexShape::Box drops the
    // sign that a mirrored scale brings.
    return ConvexShape::Box(worldCenter, rotation, Vector3::Scale(size, scale) * 0.5f);
}

void MeshCollider::Describe(Type<MeshCollider>& type)
{
    type.Property("mesh", &MeshCollider::SharedMesh, &MeshCollider::SetSharedMesh);
    type.Property("points", &MeshCollider::Points, &MeshCollider::SetPoints);
}

void MeshCollider::SetSharedMesh(Handle<Mesh> value)
{
    mesh = value;
    std::vector<Vector3> positions;
    if (mesh)
        std::ranges::transform(mesh->Vertices(), std::back_inserter(positions), &Vertex::position);
    // Without a mesh this clears the points, and the shape shrinks to a single point at the
    // centre.
    SetPoints(std::move(positions));
}

void MeshCollider::SetPoints(std::vector<Vector3> value)
{
    points = std::move(value);
    ShapeChanged();
}

ConvexShape MeshCollider::BuildShape(Vector3 worldCenter, const Quaternion& rotation, Vector3 scale) const
{
    // The hull refers to this buffer instead of copying it, so the buffer lives in the collider
    // and refilling it spoils the hull built before. WorldShape replaces that one straight after.
    corners.clear();
    for (const Vector3 point : points)
        corners.push_back(rotation * Vector3::Scale(point, scale));
    return ConvexShape::Hull(worldCenter, corners);
}

} // namespace engine
