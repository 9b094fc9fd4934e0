// Colliders give an object a solid or trigger shape, which follows its placement and scale. One belongs to the nearest
// Rigidbody on its object or above it; without any it stands still.
#pragma once

#include "engine/physics/ConvexShape.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

namespace engine
{

class Mesh;
class Rigidbody;

class Collider : public Component
{
public:
    static void Describe(Type<Collider>& type);

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value) { isTrigger = value; }
    Handle<PhysicsMaterial> GetMaterial() const { return material; }
    void SetMaterial(Handle<PhysicsMaterial> value) { material = value; }
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);

    Handle<Rigidbody> AttachedRigidbody() const;
    // The object of its body, or else its own.
    SceneObject& OwningObject() const;
    // The axis-aligned box around it in the world.
    Bounds GetBounds() const;
    // Its shape in the world as of now.
    const ConvexShape& WorldShape() const;
    // How often it has been switched off, which tells a touch from before that apart from one after.
    unsigned DisableCount() const { return disableCount; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual ConvexShape BuildShape(Vector3 worldCenter, const Quaternion& rotation, Vector3 scale) const = 0;
    void ShapeChanged() { shapeVersion.reset(); }

private:
    bool isTrigger = false;
    Handle<PhysicsMaterial> material;
    Vector3 center;
    unsigned disableCount = 0;
    mutable ConvexShape shape;
    // The transform's version that `shape` was built for.
    mutable std::optional<std::uint32_t> shapeVersion;
};

// Grows with the largest of its object's scales.
class SphereCollider : public Collider
{
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    ConvexShape BuildShape(Vector3 worldCenter, const Quaternion& rotation, Vector3 scale) const override;

    float radius = 0.5f;
};

class BoxCollider : public Collider
{
public:
    static void Describe(Type<BoxCollider>& type);

    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);

private:
    ConvexShape BuildShape(Vector3 worldCenter, const Quaternion& rotation, Vector3 scale) const override;

    Vector3 size{1, 1, 1};
};

// The convex hull of a mesh's vertices, or of some points.
class MeshCollider : public Collider
{
public:
    static void Describe(Type<MeshCollider>& type);

    // Takes the mesh's vertices as they are now.
    void SetSharedMesh(Handle<Mesh> value);
    Handle<Mesh> SharedMesh() const { return mesh; }
    const std::vector<Vector3>& Points() const { return points; }
    void SetPoints(std::vector<Vector3> value);

private:
    ConvexShape BuildShape(Vector3 worldCenter, const Quaternion& rotation, Vector3 scale) const override;

    Handle<Mesh> mesh;
    std::vector<Vector3> points;
    mutable std::vector<Vector3> corners;
};

} // namespace engine
