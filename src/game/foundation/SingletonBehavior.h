// Components that exist once. The first to wake is the instance, and a later one destroys its own object. They end
// with their object; the SingletonManager knows nothing of them.
#pragma once

#include "game/foundation/Singleton.h"

namespace glimmets
{
/// A singleton that a scene places.
template <class T>
class SingletonBehavior : public Component, public ISingleton
{
public:
    /// Throws before the component has woken; callers that may run early test Exists first.
    static T& Instance()
    {
        if (!instance)
            throw InvalidOperationError("Race condition. SingletonBehavior (" + ReadableName(typeid(T)) +
                                        ") has not been loaded before access request.");
        return static_cast<T&>(*instance);
    }

    static bool Exists() { return static_cast<bool>(instance); }

    /// Destroys the object, without OnDestroyDerived.
    void Reset(SingletonResetMode) override
    {
        Destroy(GetObject());
        if (IsInstance())
            instance = nullptr;
    }

    void Awake() final
    {
        if (instance)
            return Destroy(GetObject());
        instance = this;
        AwakeDerived();
    }

    void OnEnable() final { OnEnableDerived(); }

    void OnDestroy() override
    {
        if (!IsInstance())
            return;
        OnDestroyDerived();
        instance = nullptr;
    }

protected:
    bool IsInstance() const { return instance.GetLife() == GetLife(); }

    virtual void AwakeDerived() {}
    virtual void OnEnableDerived() {}
    virtual void OnDestroyDerived() {}

private:
    static inline Handle<Component> instance;
};

/// A singleton that makes its own object, named after its class, on first use.
template <class T>
class SpawningSingletonBehavior : public SingletonBehavior<T>
{
public:
    static T& Instance()
    {
        if (!SingletonBehavior<T>::Exists())
            SceneObject::Create(TypeOf<T>().Name())->template AddComponent<T>();
        return SingletonBehavior<T>::Instance();
    }
};
} // namespace glimmets
