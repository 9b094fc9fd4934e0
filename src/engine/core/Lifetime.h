// How long things live: until the frame ends, until the run is reset, or for ever.
#pragma once

#include <memory>

namespace engine
{

// Keeps an object until the end of the frame, so that it may remove itself from its owner and run on.
// Takes a unique_ptr or a shared_ptr.
void Retire(std::shared_ptr<const void> object);
void FreeRetired();

// The one T of the process. It is never destroyed, so it is safe during start-up and exit.
template <class T>
T& Immortal()
{
    alignas(T) static std::byte storage[sizeof(T)];
    static T* const instance = std::construct_at(reinterpret_cast<T*>(storage));
    return *instance;
}

// Declared at namespace scope, it runs a function whenever the run is reset (before and after each test).
class ResetHook
{
public:
    explicit ResetHook(void (*reset)());
};

// Drops every RunState and runs every ResetHook.
void ResetRunState();

namespace detail
{
void KeepUntilReset(std::shared_ptr<void> value, void** slot);
}

// A global or class-wide value that is made on first use and dropped when the run is reset. Main thread only.
//     static inline RunState<std::vector<int>> cache;   ...   cache->push_back(1);
template <class T>
class RunState
{
public:
    T& operator*()
    {
        if (!value)
            detail::KeepUntilReset(std::make_shared<T>(), &value);
        return *static_cast<T*>(value);
    }
    T* operator->() { return &**this; }

private:
    void* value = nullptr;
};

} // namespace engine
