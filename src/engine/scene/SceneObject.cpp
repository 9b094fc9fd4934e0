/*
 * Builds and searches the tree of scene objects, and keeps each object's activeInHierarchy in step
 * with its own flags and its parent's. A change of activity goes through RefreshActivation, which
 * updates the flags of the subtree and then lets its components run the hooks that are due. The
 * typed searches of the header all end in Search, where a cast function stands for the wanted
 * type. Hooks and messages may destroy components, so the loops that call them walk a snapshot of
 * handles and test each one first.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine
{

REGISTER_TYPE(SceneObject);

// Defined here because deleting the components needs the full Component type, which the header
// only declares.
SceneObject::~SceneObject() = default;

Handle<SceneObject> SceneObject::Create(std::string name, Handle<Transform> parent)
{
    SceneObject& object = World::Get().Make(std::move(name), parent.Get(), false);
    if (parent)
        object.layer = parent->GetObject().layer;
    // activeInHierarchy starts as false, so a new object becomes active only through this call,
    // and stays inactive under an inactive parent.
    object.RefreshActivation();
    return object;
}

Handle<SceneObject> SceneObject::Find(std::string_view name)
{
    // For "Root/Child/Leaf" a candidate must be named "Root", and "Child/Leaf" is then looked up
    // below it. Without a slash, npos makes substr yield the whole name.
    const size_t slash = name.find('/');
    for (const Handle<Transform>& candidate : Scenes::FindAll<Transform>())
    {
        if (candidate->Name() != name.substr(0, slash))
            continue;
        const Handle<Transform> found = slash == name.npos ? candidate : candidate->Find(name.substr(slash + 1));
        // An inactive match does not end the search, as a later candidate of the same name may be
        // active.
        if (found && found->GetObject().activeInHierarchy)
            return found->GetObject();
    }
    return {};
}

Handle<SceneObject> SceneObject::Parent() const
{
    const Handle<Transform> parent = transform->Parent();
    return parent ? &parent->GetObject() : nullptr;
}

std::string SceneObject::Path() const
{
    const Handle<SceneObject> parent = Parent();
    return parent ? parent->Path() + "/" + Name() : Name();
}

Handle<SceneObject> SceneObject::FindDescendant(std::string_view name) const
{
    for (Transform* child : transform->ChildList())
    {
        if (child->Name() == name)
            return child->GetObject();
        if (const Handle<SceneObject> found = child->GetObject().FindDescendant(name))
            return found;
    }
    return {};
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(activeSelf, active) != active)
        RefreshActivation();
}

void SceneObject::UpdateActiveFlags()
{
    const Handle<SceneObject> parent = Parent();
    // Set before the children are visited, because each of them reads its parent's flag.
    activeInHierarchy = activeSelf && !isTemplateRoot && !beingDestroyed && (!parent || parent->activeInHierarchy);
    for (Transform* child : transform->ChildList())
        child->GetObject().UpdateActiveFlags();
}

void SceneObject::RefreshActivation()
{
    // The whole subtree shows its new state before the first hook looks at it.
    const bool wasActive = activeInHierarchy;
    UpdateActiveFlags();
    // Under an inactive parent, SetActive changes activeSelf but not this flag, so no hook is due.
    if (activeInHierarchy == wasActive)
        return;
    // A hook may switch the object back while this loop runs. RunDueHooks reads the flags as they
    // are by then, so the remaining components follow the latest state.
    for (const Handle<Component>& component : GetComponentsInChildren<Component>(Inactive::Include))
        if (component)
            component->RunDueHooks();
}

void SceneObject::SetLayer(int value)
{
    if (value < 0 || value >= Layers::count)
        throw OutOfRangeError(fmt::format("{} cannot be put on layer {}", Path(), value));
    layer = value;
}

void SceneObject::SetLayerRecursively(int value)
{
    // A value out of range throws here, before any object of the subtree has changed.
    SetLayer(value);
    for (Transform* child : transform->ChildList())
        child->GetObject().SetLayerRecursively(value);
}

Handle<Component> SceneObject::AddComponent(const TypeInfo& type)
{
    const Handle<Component> component = Attach(type.Create<Component>());
    Wake(*component);
    return component;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    // Set before Wake, since RunDueHooks and the hooks reach the scene object through this
    // pointer.
    component->object = this;
    // The vector holds pointers, so the returned reference stays good when the vector grows.
    return *components.emplace_back(std::move(component));
}

void SceneObject::Wake(Component& component)
{
    component.RunDueHooks();
}

// Without a list, the first match ends the whole recursion. With one, each match is appended and
// every call returns null, so that the walk goes on to its end.
void* SceneObject::Search(Cast cast, Reach reach, Inactive inactive, std::vector<void*>* matches) const
{
    // Downwards, only an object's own flag counts, so that a search also works inside a template.
    const bool skipsInactive = inactive == Inactive::Skip;
    // An inactive object's own components are passed over only on the way up. A search that starts
    // at an inactive object and goes down still covers that object itself.
    if (reach != Reach::Up || !skipsInactive || activeInHierarchy)
        for (const auto& component : components)
            if (void* match = cast(component.get()))
            {
                if (!matches)
                    return match;
                matches->push_back(match);
            }

    if (const Handle<SceneObject> parent = reach == Reach::Up ? Parent() : nullptr)
        return parent->Search(cast, reach, inactive, matches);
    // A child that is switched off hides its whole branch, even descendants whose own flag is on.
    if (reach == Reach::Down)
        for (const Transform* child : transform->ChildList())
            if (!skipsInactive || child->GetObject().activeSelf)
                if (void* match = child->GetObject().Search(cast, reach, inactive, matches))
                    return match;
    return nullptr;
}

bool SceneObject::SendMessage(std::string_view method, const std::any& argument)
{
    bool received = false;
    for (const Handle<Component>& component : GetComponents<Component>())
        if (const auto bound = component ? FindMethod(*component, method) : Bound<MethodInfo>{})
        {
            // Set before the call, so a method that throws still counts as having received the
            // message.
            received = true;
            Guarded([&] { bound->invoke(bound.object, argument); });
        }
    return received;
}

Object* SceneObject::Select(const ReferenceType& wanted)
{
    // The object itself comes before its components, so it wins when the wanted type accepts both.
    if (wanted.accepts(*this))
        return this;
    for (const auto& component : components)
        if (wanted.accepts(*component))
            return component.get();
    return nullptr;
}

void Destroy(const Handle<Object>& object, float delay)
{
    if (object)
        World::Get().DestroyLater(object, delay);
}

void DestroyImmediate(const Handle<Object>& object)
{
    if (object)
        World::Get().DestroyNow(*object);
}

void KeepAcrossScenes(const Handle<SceneObject>& object)
{
    // The mark goes on the root, so the whole tree around the object is kept, not just its own
    // branch.
    World::Keep(object->GetTransform().Root().GetObject());
}

} // namespace engine
