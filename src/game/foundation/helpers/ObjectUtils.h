// Chores on scene objects and transforms.
#pragma once

#include "game/foundation/SingletonBehavior.h"

namespace glimmets
{
/// A component, so that it can wait for the next frame.
class ObjectUtils : public SpawningSingletonBehavior<ObjectUtils>
{
public:
    /// Detaches them first, so the parent is empty at once.
    static void DestroyChildren(const Transform& parentTransform);
    /// Restarts the particle systems on the object and its active descendants. The object may be gone.
    static void ResetAllEmitters(const Handle<SceneObject>& obj);
    static void SetLayerInParentAndChildren(SceneObject& obj, int layer) { obj.SetLayerRecursively(layer); }

    /// Restarts them in the next frame.
    void QueueResetAllEmitters(const Handle<SceneObject>& obj);

private:
    void AwakeDerived() override { KeepAcrossScenes(GetObject()); }
};

namespace SceneObjectExtensions
{
template <class T>
Handle<T> AddMissingComponent(SceneObject& go)
{
    return go.GetOrAddComponent<T>();
}
} // namespace SceneObjectExtensions

namespace TransformExtensions
{
/// Which local values a change of parent keeps; the others follow from keeping the place in the world.
enum class ParentMode
{
    IgnoreParentTransform = 0,
    PreserveLocalPosition = 1,
    PreserveLocalRotation = 2,
    PreserveLocalScale = 4,
    PreserveLocalTransform = 7
};
ENUM_FLAGS(ParentMode)
ENUM_NAMES(ParentMode, IgnoreParentTransform, PreserveLocalPosition, PreserveLocalRotation, PreserveLocalScale,
           PreserveLocalTransform)

void SetParentBetter(Transform& t, const Handle<Transform>& parent, ParentMode parentMode);
void SetParentAndIdentity(Transform& t, const Handle<Transform>& parent);
void SetIdentity(Transform& t);
} // namespace TransformExtensions
} // namespace glimmets
