/*
 * Empties parents, restarts particle systems and moves transforms to new parents. A restart can
 * happen at once or through a routine that waits a frame and then calls the same function. Changes
 * of parent either keep local values or restore chosen ones afterwards.
 */
#include "game/foundation/helpers/ObjectUtils.h"

#include "engine/particles/ParticleSystem.h"

namespace glimmets
{
namespace
{
// The handle is taken by value so that the routine owns its copy while it waits; a reference could
// outlive the caller's handle.
Routine ResetEmittersNextFrame(Handle<SceneObject> obj)
{
    co_await NextFrame();
    ObjectUtils::ResetAllEmitters(obj);
}
} // namespace

REGISTER_TYPE(ObjectUtils, Component);

void ObjectUtils::DestroyChildren(const Transform& parentTransform)
{
    // Detaching shortens the list, so the first child is taken each time and the loop ends without
    // relying on when Destroy takes effect.
    while (parentTransform.ChildCount() > 0)
    {
        const Handle<Transform> child = parentTransform.GetChild(0);
        child->SetParent(nullptr);
        Destroy(child->GetObject());
    }
}

void ObjectUtils::ResetAllEmitters(const Handle<SceneObject>& obj)
{
    if (!obj)
        return;
    for (const Handle<ParticleSystem>& particles : obj->GetComponentsInChildren<ParticleSystem>())
    {
        particles->emissionEnabled = true;
        particles->Stop();
        particles->Clear();
        particles->Play();
    }
}

void ObjectUtils::QueueResetAllEmitters(const Handle<SceneObject>& obj)
{
    StartRoutine(ResetEmittersNextFrame(obj));
}

void TransformExtensions::SetParentBetter(Transform& t, const Handle<Transform>& parent, ParentMode parentMode)
{
    if (parentMode == ParentMode::PreserveLocalTransform)
        return t.SetParent(parent, Keep::Local);

    // Read before the change of parent, because keeping the place in the world recalculates the
    // local values. With position and scale chosen (1 + 4 = 5), those two are put back and the
    // rotation stays as it was in the world.
    const Vector3 position = t.LocalPosition();
    const Quaternion rotation = t.LocalRotation();
    const Vector3 scale = t.LocalScale();
    t.SetParent(parent, Keep::World);
    if (HasFlag(parentMode, ParentMode::PreserveLocalPosition))
        t.SetLocalPosition(position);
    if (HasFlag(parentMode, ParentMode::PreserveLocalRotation))
        t.SetLocalRotation(rotation);
    if (HasFlag(parentMode, ParentMode::PreserveLocalScale))
        t.SetLocalScale(scale);
}

void TransformExtensions::SetParentAndIdentity(Transform& t, const Handle<Transform>& parent)
{
    // The parent changes first, so that the reset applies to the local values under the new
    // parent.
    t.SetParent(parent);
    SetIdentity(t);
}

void TransformExtensions::SetIdentity(Transform& t)
{
    t.ResetLocal();
}
} // namespace glimmets
