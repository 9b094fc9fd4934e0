// Templates, and copies of them. A packed template is a tree of
//     {"name", "active", "layer", "tag", "position", "rotation", "scale", "components": {"Class": {...}}, "children"}
// A second component of one class is written "Class#2". Children without a layer take their parent's.
// A reference is "$Name" or "$Outer/Inner" (the nearest such object, searching the referrer's own subtree first and
// then outwards), "$" for the referrer's own object, "$.." for its parent, or an asset path.
#pragma once

#include "engine/scene/Transform.h"

namespace engine
{

namespace Templates
{
// Throws FormatError, naming the object, when anything in it is unknown, missing or of the wrong type.
// `onCreated` gets the root before any field is read, so that a loader can let templates refer to one another.
Handle<SceneObject> Build(const Json& packed, const std::function<void(SceneObject&)>& onCreated = {});

// Builds a scene, which is a template whose children are its roots, and brings it to life.
void BuildScene(const Json& packed, const std::string& sceneName);
} // namespace Templates

// Copies a template or a live object with its subtree. Only described fields are copied; references within the subtree
// lead to the copies. The copy keeps the original's name and local placement. Hooks run before this returns.
Handle<SceneObject> Instantiate(const Handle<SceneObject>& original, const Handle<Transform>& parent = {});
// The same, at a place in the world.
Handle<SceneObject> Instantiate(const Handle<SceneObject>& original, Vector3 position, Quaternion rotation,
                                const Handle<Transform>& parent = {});

// Copies the component's object, and answers the same component of the copy.
template <std::derived_from<Component> T>
Handle<T> Instantiate(const Handle<T>& original, const Handle<Transform>& parent = {})
{
    return Instantiate(Handle<SceneObject>(original->GetObject()), parent)->template GetComponent<T>();
}

} // namespace engine
