/*
 * Keeps each object's local placement and works out its place in the world on demand. Setters mark
 * the transform and everything below it stale; the first world-space read afterwards recomputes
 * the chain of parents and caches the result. World-space setters convert through the parent and
 * end in the local ones. Parents and child lists point at each other, and Link and Unlink keep the
 * two in step, with parentless transforms held in the world's root lists.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/World.h"

namespace engine
{
namespace
{

// Flattened axes, which nothing can be divided by, keep their fallback.
Vector3 Divide(Vector3 value, Vector3 divisor, Vector3 fallback)
{
    for (int axis = 0; axis < 3; ++axis)
        if (divisor[axis] != 0)
            fallback[axis] = value[axis] / divisor[axis];
    return fallback;
}

// Exact, unlike ==, so that tiny moves still add up.
template <class V>
bool Assign(V& target, const V& value)
{
    // Compares bytes, so 0 and -0 count as different.
    const bool changed = std::memcmp(&target, &value, sizeof(V)) != 0;
    target = value;
    return changed;
}

} // namespace

REGISTER_TYPE(Transform, Component);

void Transform::Describe(Type<Transform>& type)
{
    type.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
    type.Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation);
    type.Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vector3 value)
{
    if (Assign(localPosition, value))
        Invalidate();
}

void Transform::SetLocalRotation(Quaternion value)
{
    if (Assign(localRotation, value))
        Invalidate();
}

void Transform::SetLocalScale(Vector3 value)
{
    if (Assign(localScale, value))
        Invalidate();
}

void Transform::ResetLocal()
{
    SetLocalPosition(Vector3::zero);
    SetLocalRotation(Quaternion::identity);
    SetLocalScale(Vector3::one);
}

// Counts only the step from fresh to stale, so several moves between two reads raise the version
// once.
void Transform::Invalidate()
{
    // Everything under a stale transform is stale already.
    if (std::exchange(stale, true))
        return;
    ++version;
    for (Transform* child : children)
        child->Invalidate();
}

const Matrix4& Transform::LocalToWorld() const
{
    // Cleared together with the ancestors' flags, because the parent is refreshed below. A fresh
    // transform therefore never has a stale parent, which is what lets Invalidate stop early.
    if (!std::exchange(stale, false))
        return localToWorld;
    localToWorld = Matrix4::TRS(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    worldScale = localScale;
    if (parent)
    {
        localToWorld = parent->LocalToWorld() * localToWorld;
        // The parent's cached rotation and scale can be read directly, as the LocalToWorld call
        // above has just brought them up to date.
        worldRotation = parent->worldRotation * localRotation;
        worldScale = Vector3::Scale(parent->worldScale, localScale);
    }
    return localToWorld;
}

Quaternion Transform::Rotation() const
{
    LocalToWorld();
    return worldRotation;
}

Vector3 Transform::WorldScale() const
{
    LocalToWorld();
    return worldScale;
}

std::uint32_t Transform::Version() const
{
    // Refreshing here arms the next change. Without it the transform would stay stale, and later
    // moves would leave the version as it was.
    LocalToWorld();
    return version;
}

void Transform::SetPosition(Vector3 value)
{
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(Quaternion value)
{
    // Normalized so that rounding errors do not build up over repeated conversions.
    SetLocalRotation(parent ? (parent->Rotation().Inverse() * value).Normalized() : value);
}

void Transform::LookAt(Vector3 point, Vector3 up)
{
    if (point != Position())
        SetRotation(Quaternion::LookRotation(point - Position(), up));
}

// Undoes the placements from the root down: position first, then rotation, then scale. With a
// local position of (4, 0, 0), no rotation and a scale of 2, the point (10, 0, 0) becomes (3, 0,
// 0). An axis with a scale of 0 answers 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return Divide(localRotation.Inverse() * (inParent - localPosition), localScale, Vector3::zero);
}

Transform& Transform::Root()
{
    return parent ? parent->Root() : *this;
}

void Transform::SetParent(const Handle<Transform>& newParent, Keep keep)
{
    if (newParent.Get() == parent || IsDestroyed())
        return;
    // IsChildOf is also true of the transform itself, so this refuses both a loop and being one's
    // own parent.
    if (newParent && newParent->IsChildOf(*this))
        throw ArgumentError(fmt::format("{} cannot become its own descendant", GetObject().Path()));

    // The world placement and the old root have to be read before Link changes the parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    const SceneObject& oldRoot = Root().GetObject();
    // A child that becomes a root must carry these itself, since DestroyScene looks at them on
    // roots only.
    GetObject().scene = oldRoot.scene;
    GetObject().keptAcrossScenes = oldRoot.keptAcrossScenes;
    Link(newParent.Get());
    if (keep == Keep::World)
    {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5. Where the
        // parent is flattened, the local scale stays as it was.
        SetLocalScale(parent ? Divide(scale, parent->WorldScale(), localScale) : scale);
    }

    GetObject().RefreshActivation();
    // Activation and earlier hooks may have destroyed some of these, so each handle is checked
    // before use.
    for (const Handle<Component>& component : GetComponentsInChildren<Component>(Inactive::Include))
        if (component && component->awake)
            component->RunHook(&Component::OnParentChanged);
}

std::vector<Transform*>& Transform::Siblings() const
{
    return parent ? parent->children : World::Get().RootList(GetObject());
}

void Transform::Link(Transform* newParent)
{
    // Has to come first, while the old parent still tells which list holds this transform.
    Unlink();
    parent = newParent;
    Siblings().push_back(this);
    Invalidate();
}

void Transform::Unlink()
{
    std::erase(Siblings(), this);
    parent = nullptr;
}

bool Transform::IsChildOf(const Transform& other) const
{
    return this == &other || (parent && parent->IsChildOf(other));
}

Handle<Transform> Transform::GetChild(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw OutOfRangeError(fmt::format("{} has no child {}", GetObject().Path(), index));
    return children[static_cast<size_t>(index)];
}

void Transform::SetSiblingIndex(int index)
{
    std::vector<Transform*>& siblings = Siblings();
    if (index < 0 || index >= static_cast<int>(siblings.size()))
        throw OutOfRangeError(fmt::format("{} has no place {} among its siblings", GetObject().Path(), index));
    const auto from = std::ranges::find(siblings, this);
    const auto to = siblings.begin() + index;
    // Both rotations shift only the siblings in between. In A B C D, moving A to 2 gives B C A D,
    // and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

Handle<Transform> Transform::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    for (Transform* child : children)
    {
        if (child->Name() != path.substr(0, slash))
            continue;
        // Goes on to the next sibling of the same name when the rest of the path is not found
        // under this one.
        if (const Handle<Transform> found = slash == path.npos ? child : child->Find(path.substr(slash + 1)))
            return found;
    }
    return {};
}

} // namespace engine
