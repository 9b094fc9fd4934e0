/*
 * Turns packed templates into trees of scene objects, and copies trees that already exist. Both
 * jobs make every object and component first and fill in the fields afterwards, so a reference can
 * lead to something that comes later in the tree. While building, components wait in a list beside
 * their Json, and references are looked up by name, outwards from the referrer. While copying, a
 * map from originals to twins takes the place of that search. Waking comes last, once the fields
 * are filled.
 */
#include "engine/scene/Templates.h"

#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace engine
{
namespace
{

// Each name of the path may lie at any depth below the one before.
Handle<SceneObject> FindBelow(SceneObject& scope, std::string_view path)
{
    // Settles on one match per step, a direct child before a deeper one, and does not come back to
    // try another. For "Arm/Hand" it picks one Arm and looks for Hand below that one; if there is
    // none, the answer is empty.
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Handle<Transform> child = scope.GetTransform().Find(name);
    const Handle<SceneObject> found = child ? child->GetObject() : scope.FindDescendant(name);
    return found && slash != path.npos ? FindBelow(*found, path.substr(slash + 1)) : found;
}

// Widens the search one ancestor at a time. From Cup in Room/Table/Cup, "Lamp" is sought below
// Cup, at Cup, below Table, at Table, below Room and at Room. ".." is special only as the whole
// path.
Handle<SceneObject> FindNearest(SceneObject& referrer, std::string_view path)
{
    if (path.empty())
        return referrer;
    if (path == "..")
        return referrer.Parent();
    for (Handle<SceneObject> scope = referrer; scope; scope = scope->Parent())
    {
        if (const Handle<SceneObject> found = FindBelow(*scope, path))
            return found;
        if (scope->Name() == path)
            return scope;
    }
    return {};
}

class TemplateContext final : public ReadContext
{
public:
    explicit TemplateContext(SceneObject& referrer) : referrer(referrer) { strict = true; }

    Object* Resolve(const std::string& reference, const ReferenceType& wanted) override
    {
        if (!reference.starts_with('$'))
            return ReadContext::Resolve(reference, wanted);
        const Handle<SceneObject> object = FindNearest(referrer, std::string_view(reference).substr(1));
        if (!object)
            throw KeyNotFoundError(fmt::format("there is no object '{}'", reference));
        // The name alone decides which object is meant. If the nearest one lacks the wanted type,
        // that is an error, and the search does not go on outwards.
        if (Object* selected = object->Select(wanted))
            return selected;
        throw KeyNotFoundError(fmt::format("{} has no {}", object->Path(), ReadableName(wanted.type)));
    }

private:
    SceneObject& referrer;
};

// Puts the object's path in front of the message of an Error and rethrows it as a FormatError.
// Exceptions of other types pass through unchanged.
template <class Work>
void Blaming(const SceneObject& object, Work work)
{
    try
    {
        work();
    }
    catch (const Error& error)
    {
        throw FormatError(fmt::format("{}: {}", object.Path(), error.what()));
    }
}

} // namespace

// Makes trees of objects in two passes, all the objects and then their fields, so that references can point anywhere.
class TemplateBuilder
{
public:
    static Handle<SceneObject> Build(const Json& packed, const std::function<void(SceneObject&)>& onCreated)
    {
        // A template root is listed with the world's templates, apart from the roots of scenes.
        SceneObject& root = World::Get().Make(packed.ValueOr("name", "").AsString(), nullptr, true);
        try
        {
            TemplateBuilder builder;
            builder.Populate(root, packed);
            if (onCreated)
                onCreated(root);
            builder.ReadFields();
            return root;
        }
        catch (...)
        {
            // The world already owns the half-built tree, so a failure has to take it out again.
            DestroyImmediate(root);
            throw;
        }
    }

    // Moves all the roots and gathers all their components before the first Wake, so that a hook
    // in one root finds the others already in the scene.
    static void BringToLife(SceneObject& container, const std::string& sceneName)
    {
        std::vector<Handle<Component>> components;
        for (const Handle<Transform>& root : container.GetTransform().Children())
        {
            // Taken out from under the container, the root is not destroyed with it below.
            // Children() is a snapshot, so the live list may shrink during this walk.
            root->Link(nullptr);
            root->GetObject().scene = sceneName;
            root->GetObject().UpdateActiveFlags();
            const auto ofRoot = root->GetComponentsInChildren<Component>();
            components.insert(components.end(), ofRoot.begin(), ofRoot.end());
        }
        DestroyImmediate(container);
        // The hooks of an earlier component may have destroyed this one, hence the check.
        for (const Handle<Component>& component : components)
            if (component)
                SceneObject::Wake(*component);
    }

    static Handle<SceneObject> Copy(SceneObject& original, const Handle<Transform>& parent,
                                    const std::function<void(Transform&)>& place)
    {
        TemplateBuilder builder;
        const Handle<SceneObject> copy = builder.CopyTree(original, nullptr);
        // Needs the finished map: if A refers to its child B, the twin of A must get the twin of
        // B.
        for (const auto& [to, from] : builder.copiedComponents)
            from->GetType().Copy(dynamic_cast<void*>(to), dynamic_cast<const void*>(from), builder.copies);
        // Linked only when the tree is complete, so an object can be copied to a parent inside its
        // own subtree without the copy being copied too.
        if (parent)
            copy->transform->Link(parent.Get());
        // Follows the linking, because a world position is converted through the parent.
        if (place)
            place(copy->GetTransform());
        // Activation can run hooks, which should see the final fields, parent and place.
        copy->RefreshActivation();
        return copy;
    }

private:
    void Populate(SceneObject& object, const Json& node)
    {
        // Children are filled outside this call, so an error in one carries that child's path and
        // is not wrapped again for each ancestor.
        Blaming(object, [&] {
            for (const auto& [key, value] : node.AsObject())
                ReadMember(object, key, value);
        });
        for (const Json& childNode : detail::ElementsOf(node["children"]))
        {
            SceneObject& child = World::Get().Make(childNode.ValueOr("name", "").AsString(), object.transform, false);
            // The parent's own layer has been read by now. A "layer" in the child's node replaces
            // this value in the call below.
            child.layer = object.layer;
            Populate(child, childNode);
        }
    }

    // Attaches components but only notes their fields for ReadFields. The class is the part of the
    // key before '#', so "Light#2" creates a Light.
    void ReadMember(SceneObject& object, const std::string& key, const Json& value)
    {
        if (key == "active")
            object.activeSelf = value.AsBool();
        else if (key == "layer")
            object.layer = Layers::NameToLayer(value.AsString());
        else if (key == "tag")
            object.tag = value.AsString();
        else if (key == "position")
            object.transform->SetLocalPosition(FromJson<Vector3>(value));
        else if (key == "rotation")
            object.transform->SetLocalRotation(FromJson<Quaternion>(value));
        else if (key == "scale")
            object.transform->SetLocalScale(FromJson<Vector3>(value));
        else if (key == "components")
            for (const auto& [name, fields] : detail::MembersOf(value))
                unread.emplace_back(&object.Attach(TypeRegistry::Create<Component>(name.substr(0, name.find('#')))),
                                    &fields);
        else if (key != "name" && key != "children")
            throw FormatError(fmt::format("'{}' is not a property of an object", key));
    }

    void ReadFields()
    {
        for (const auto& entry : unread)
        {
            Component& component = *entry.first;
            TemplateContext context(component.GetObject());
            Blaming(component.GetObject(),
                    [&] { component.GetType().Read(dynamic_cast<void*>(&component), *entry.second, context); });
        }
    }

    SceneObject& CopyTree(SceneObject& original, Transform* parent)
    {
        SceneObject& copy = World::Get().Make(original.Name(), parent, false);
        copy.activeSelf = original.activeSelf;
        copy.layer = original.layer;
        copy.tag = original.tag;
        copies[&original] = &copy;
        for (const auto& component : original.components)
        {
            // Make has already given the copy a transform, so the original's is paired with that
            // one instead of attaching a second.
            const bool isTransform = component.get() == original.transform;
            Component& twin = isTransform ? *copy.transform : copy.Attach(component->GetType().Create<Component>());
            twin.SetEnabled(component->Enabled());
            copies[component.get()] = &twin;
            copiedComponents.emplace_back(&twin, component.get());
        }
        for (Transform* child : original.transform->ChildList())
            CopyTree(child->GetObject(), copy.transform);
        return copy;
    }

    // The Json pointers lead into the packed tree given to Build, which must stay in place until
    // ReadFields is done.
    std::vector<std::pair<Component*, const Json*>> unread;
    std::vector<std::pair<Component*, const Component*>> copiedComponents;
    CopyMap copies;
};

Handle<SceneObject> Templates::Build(const Json& packed, const std::function<void(SceneObject&)>& onCreated)
{
    return TemplateBuilder::Build(packed, onCreated);
}

void Templates::BuildScene(const Json& packed, const std::string& sceneName)
{
    // Build throws before anything is woken, so a scene that cannot be read never gets as far as
    // Wake.
    TemplateBuilder::BringToLife(*Build(packed), sceneName);
}

Handle<SceneObject> Instantiate(const Handle<SceneObject>& original, const Handle<Transform>& parent)
{
    return TemplateBuilder::Copy(*original, parent, {});
}

Handle<SceneObject> Instantiate(const Handle<SceneObject>& original, Vector3 position, Quaternion rotation,
                                const Handle<Transform>& parent)
{
    return TemplateBuilder::Copy(*original, parent, [&](Transform& transform) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    });
}

} // namespace engine
