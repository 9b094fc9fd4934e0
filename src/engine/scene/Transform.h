// A scene object's place: its position, rotation and scale, and its ordered children.
#pragma once

#include "engine/core/Matrix4.h"
#include "engine/scene/Component.h"

namespace engine
{

// What stays the same when an object gets a new parent.
enum class Keep
{
    World,
    Local
};

class Transform final : public Component
{
public:
    static void Describe(Type<Transform>& type);

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalEulerAngles(Vector3 value) { SetLocalRotation(Quaternion::Euler(value)); }
    void SetLocalScale(Vector3 value);
    // To the parent's origin, unturned and unscaled.
    void ResetLocal();

    Vector3 Position() const { return LocalToWorld().Column(3); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    // The product of the scales above; it ignores skew.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetEulerAngles(Vector3 value) { SetRotation(Quaternion::Euler(value)); }

    Vector3 Forward() const { return Rotation() * Vector3::forward; }
    Vector3 Right() const { return Rotation() * Vector3::right; }
    Vector3 Up() const { return Rotation() * Vector3::up; }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
    // Does nothing when the point is where this is.
    void LookAt(Vector3 point, Vector3 up = Vector3::up);
    // Around its own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation((localRotation * Quaternion::Euler(degrees)).Normalized()); }

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    // Changes whenever this transform's place in the world may have.
    std::uint32_t Version() const;

    Handle<Transform> Parent() const { return parent; }
    Transform& Root();
    void SetParent(const Handle<Transform>& newParent, Keep keep = Keep::World);
    // Also true of itself.
    bool IsChildOf(const Transform& other) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Handle<Transform> GetChild(int index) const;
    // A snapshot, safe to walk while children come and go.
    std::vector<Handle<Transform>> Children() const { return {children.begin(), children.end()}; }
    // The live list, for walks that change nothing.
    const std::vector<Transform*>& ChildList() const { return children; }
    // A direct child by name, or a path of them ("Arm/Hand").
    Handle<Transform> Find(std::string_view path) const;
    // Moves it to that place among its siblings, which is the order an interface draws them in.
    void SetSiblingIndex(int index);

private:
    friend class World;
    friend class TemplateBuilder;

    // Moves it between child lists, without running any hook.
    void Link(Transform* newParent);
    void Unlink();
    std::vector<Transform*>& Siblings() const;
    void Invalidate();

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one;
    Transform* parent = nullptr;
    std::vector<Transform*> children;

    mutable Matrix4 localToWorld;
    mutable Quaternion worldRotation;
    mutable Vector3 worldScale;
    mutable bool stale = true;
    std::uint32_t version = 1;
};

} // namespace engine
