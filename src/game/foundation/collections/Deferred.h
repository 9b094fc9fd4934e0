// Values that are made on first use, or in the background if nobody asks for them earlier.
#pragma once

#include "game/foundation/BackgroundTaskManager.h"

namespace glimmets
{
/// Copies share the one value.
template <class T>
class Deferred
{
public:
    using CreationCallback = Delegate<T()>;

    // The state already exists here, because its member initializer runs before the constructor's
    // body.
    explicit Deferred(CreationCallback creationCallback) { state->creationCallback = std::move(creationCallback); }
    explicit Deferred(T value) { state->instance = std::move(value); }

    T& Instance() const
    {
        DoCreate();
        // Reached when no value was stored and the callback is empty, so DoCreate had nothing to
        // call.
        if (!state->instance)
            throw InvalidOperationError("The maker of a deferred value is gone");
        return *state->instance;
    }

    // Once a value exists, further calls do nothing, so a callback that succeeds runs once for all
    // copies. If it throws, neither assignment below happens: the callback stays and the next call
    // tries again.
    void DoCreate() const
    {
        if (state->instance || !state->creationCallback)
            return;
        state->instance = state->creationCallback();
        // Dropping the callback frees whatever it captured; the value no longer needs it.
        state->creationCallback = {};
    }

private:
    struct State
    {
        CreationCallback creationCallback;
        std::optional<T> instance;
    };

    // Copying a Deferred copies this pointer, so a value made through one copy is seen by the
    // others. It also lets const methods fill in the state.
    std::shared_ptr<State> state = std::make_shared<State>();
};

template <class T>
class DeferredBackgroundTask : public Deferred<T>
{
public:
    // The value is ready, so no task is queued.
    explicit DeferredBackgroundTask(T value) : Deferred<T>(std::move(value)) {}

    DeferredBackgroundTask(typename Deferred<T>::CreationCallback creationCallback,
                           BackgroundTaskManager::EPriority priority)
        : Deferred<T>(std::move(creationCallback))
    {
        // Only the Deferred part of this object goes into the task, which then shares its state.
        // The task keeps that state alive even if this object is destroyed first.
        BackgroundTaskManager::Instance().EnqueueTask(std::make_shared<DeferredTask>(*this, priority));
    }

private:
    class DeferredTask : public BackgroundTaskManager::Task
    {
    public:
        DeferredTask(Deferred<T> deferred, EPriority priority) : Task(priority), deferred(std::move(deferred)) {}

        bool Update() override
        {
            // Does nothing if someone asked for the value earlier.
            deferred.DoCreate();
            return true;
        }

    private:
        Deferred<T> deferred;
    };
};

/// A dictionary of such values. Adding a key twice, or reading a missing one, throws.
template <class Key, class Value>
class DeferrableDictionary
{
public:
    void Add(const Key& key, typename Deferred<Value>::CreationCallback creationCallback,
             BackgroundTaskManager::EPriority priority)
    {
        dictionary.Add(key, Entry(std::move(creationCallback), priority));
    }

    void Add(const Key& key, Value value) { dictionary.Add(key, Entry(std::move(value))); }
    void Set(const Key& key, Value value)
    {
        // Add refuses a key that is present, so the old entry has to go first; a missing key is
        // fine here.
        Remove(key);
        Add(key, std::move(value));
    }
    // Reading may run the callback on the spot, and so does TryGetValue for a key that is present.
    Value& operator[](const Key& key) const { return dictionary.at(key).Instance(); }
    /// Null when the key is missing.
    Value* TryGetValue(const Key& key) const { return ContainsKey(key) ? &(*this)[key] : nullptr; }
    bool Remove(const Key& key) { return dictionary.erase(key); }
    bool ContainsKey(const Key& key) const { return dictionary.contains(key); }
    int Count() const { return static_cast<int>(dictionary.size()); }
    void Clear() { dictionary.clear(); }

private:
    using Entry = DeferredBackgroundTask<Value>;

    OrderedMap<Key, Entry> dictionary;
};
} // namespace glimmets
