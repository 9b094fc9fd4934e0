// A piece of behaviour on a scene object. The engine calls its hooks, and logs what they throw.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine
{

class Component : public Object
{
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    static void Describe(Type<Component>& type);

    // Not yet available in a constructor.
    SceneObject& GetObject() const { return *object; }
    Transform& GetTransform() const { return object->GetTransform(); }
    // A component goes by its object's name.
    const std::string& Name() const override { return object->Name(); }
    void SetName(std::string value) override { object->SetName(std::move(value)); }
    const TypeInfo& GetType() const { return TypeRegistry::Get(typeid(*this)); }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return enabled && object->ActiveInHierarchy(); }

    template <class T>
    Handle<T> GetComponent() const
    {
        return object->GetComponent<T>();
    }
    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        return object->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    Handle<T> GetComponentInParent(Inactive inactive = Inactive::Include) const
    {
        return object->GetComponentInParent<T>(inactive);
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const
    {
        return object->GetComponents<T>();
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        return object->GetComponentsInChildren<T>(inactive);
    }

    // Runs the first step now. The routine ends silently when the object is deactivated or destroyed.
    RunningRoutine StartRoutine(Routine routine);
    void StopAllRoutines();

    // Delayed calls run on scaled time, never inside this call, and also on an inactive object. They stack, and are
    // cancelled by name. Without a callback, the name is that of a described method.
    void Invoke(std::string name, float delay, Callback callback = {});
    void InvokeRepeating(std::string name, float delay, float interval, Callback callback = {});
    // The same on real time, which goes on while the time scale is 0: for waits on the world outside, such as a
    // server's answer. Cancelled by name with the others.
    void InvokeRealtime(std::string name, float delay, Callback callback = {});
    void CancelInvoke(std::string_view name);
    void CancelInvoke();

    // Once, when the object is first active, after the authored fields are set.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void AfterDraw() {}
    virtual void OnDisable() {}
    // Only if Awake ran.
    virtual void OnDestroy() {}
    // This object or one above it has a new parent. Only if Awake ran.
    virtual void OnParentChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    // Lets this component's routines start and go on while its object is inactive.
    void KeepRoutinesWhileInactive() { keepsRoutines = true; }

private:
    friend class SceneObject;
    friend class Transform;
    friend class World;

    // Runs whichever of Awake, OnEnable and OnDisable are due.
    void RunDueHooks();
    void RunHook(void (Component::*hook)());
    void ReportFailure() const noexcept;
    Callback DescribedMethod(const std::string& name);

    SceneObject* object = nullptr;
    // Its place in the world's list of running components.
    size_t slot = 0;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool beingDestroyed = false;
    bool keepsRoutines = false;
    bool hasStartedRoutines = false;
};

} // namespace engine
