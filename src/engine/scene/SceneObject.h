// A node of the scene: a name, a layer, a Transform and any other components. The engine owns it.
// Anything may be added, re-parented, deactivated or destroyed inside any callback.
#pragma once

#include "engine/core/Type.h"

namespace engine
{

class Component;
class Transform;

enum class Inactive
{
    Skip,
    Include
};

class SceneObject final : public Object
{
public:
    ~SceneObject() override;

    // A child starts at its parent's origin, on its parent's layer.
    static Handle<SceneObject> Create(std::string name, Handle<Transform> parent = {});
    // The first active object with that name, or at that path ("Root/Child").
    static Handle<SceneObject> Find(std::string_view name);

    Transform& GetTransform() const { return *transform; }
    Handle<SceneObject> Parent() const;
    // "Root/Child/Name", for messages.
    std::string Path() const;
    // The first descendant with that name, depth first, active or not.
    Handle<SceneObject> FindDescendant(std::string_view name) const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Runs the hooks of the whole subtree before it returns.
    void SetActive(bool active);

    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerRecursively(int value);
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }

    // On an active object, Awake and OnEnable run before this returns.
    template <class T>
    Handle<T> AddComponent()
    {
        TypeOf<T>();
        auto component = std::make_unique<T>();
        const Handle<T> handle = component.get();
        Wake(Attach(std::move(component)));
        return handle;
    }
    Handle<Component> AddComponent(const TypeInfo& type);

    template <class T>
    Handle<T> GetOrAddComponent()
    {
        const Handle<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    // T is a component class, a base class or an interface. Searches start with this object and go depth first.
    template <class T>
    Handle<T> GetComponent() const
    {
        return static_cast<T*>(FindFirst(Caster<T>, Reach::Self, Inactive::Include));
    }
    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        return static_cast<T*>(FindFirst(Caster<T>, Reach::Down, inactive));
    }
    template <class T>
    Handle<T> GetComponentInParent(Inactive inactive = Inactive::Include) const
    {
        return static_cast<T*>(FindFirst(Caster<T>, Reach::Up, inactive));
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const
    {
        return FindAll<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        return FindAll<T>(Reach::Down, inactive);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInParent(Inactive inactive = Inactive::Include) const
    {
        return FindAll<T>(Reach::Up, inactive);
    }
    // Not to be walked while components come and go; GetComponents gives a snapshot.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Calls the described method on every component that has it, logging what each throws. Answers whether any had.
    bool SendMessage(std::string_view method, const std::any& argument = {});

    Object* Select(const ReferenceType& wanted) override;

private:
    friend class Component;
    friend class Transform;
    friend class World;
    friend class TemplateBuilder;

    enum class Reach
    {
        Self,
        Down,
        Up
    };
    using Cast = void* (*)(Component*);

    template <class T, class C = Component>
    static void* Caster(C* component)
    {
        return dynamic_cast<T*>(component);
    }

    template <class T>
    std::vector<Handle<T>> FindAll(Reach reach, Inactive inactive) const
    {
        std::vector<void*> matches;
        Search(Caster<T>, reach, inactive, &matches);
        std::vector<Handle<T>> handles;
        for (void* match : matches)
            handles.emplace_back(static_cast<T*>(match));
        return handles;
    }

    SceneObject() = default;
    void* FindFirst(Cast cast, Reach reach, Inactive inactive) const { return Search(cast, reach, inactive, nullptr); }
    // Collects every match, or without a list returns the first.
    void* Search(Cast cast, Reach reach, Inactive inactive, std::vector<void*>* matches) const;
    Component& Attach(std::unique_ptr<Component> component);
    static void Wake(Component& component);
    void UpdateActiveFlags();
    void RefreshActivation();

    std::vector<std::unique_ptr<Component>> components;
    Transform* transform = nullptr;
    std::string tag;
    // Of a root: the scene that it goes with, and whether it outlasts that scene.
    std::string scene;
    bool keptAcrossScenes = false;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isTemplateRoot = false;
    bool beingDestroyed = false;
};

// Destroys a scene object with its subtree, or one component, at the end of the frame (after a delay in scaled
// seconds). An empty or dead handle is ignored.
void Destroy(const Handle<Object>& object, float delay = 0);
// The memory still goes back only at the end of the frame.
void DestroyImmediate(const Handle<Object>& object);
// Lets the object's root outlast scene loads.
void KeepAcrossScenes(const Handle<SceneObject>& object);

} // namespace engine
