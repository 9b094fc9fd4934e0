// A weak reference to a Tracked object: false once the object is destroyed, and throwing when used then.
// T may be incomplete where a handle is only held, and may be an interface that the object implements.
#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <functional>

namespace engine
{

namespace detail
{
[[noreturn]] void ThrowDeadHandle(const std::type_info& type, bool wasSet);

template <class T>
const std::shared_ptr<Life>& LifeOf(T& object)
{
    if constexpr (std::is_convertible_v<T*, const Tracked*>)
        return static_cast<const Tracked&>(object).GetLife();
    else
        return dynamic_cast<const Tracked&>(object).GetLife();
}
} // namespace detail

class HandleBase
{
public:
    explicit operator bool() const { return life && life->alive; }

    // Stays the same after the object is destroyed, so a handle can be a key. Zero for an empty handle.
    std::uint64_t Id() const { return life ? life->id : 0; }
    const std::shared_ptr<Life>& GetLife() const { return life; }

    friend bool operator==(const HandleBase& a, const HandleBase& b) { return a.life == b.life; }
    friend bool operator==(const HandleBase& a, std::nullptr_t) { return !a; }
    friend bool operator==(const HandleBase& a, const Tracked* b) { return b ? a.life == b->GetLife() : !a; }
    friend bool operator<(const HandleBase& a, const HandleBase& b) { return a.Id() < b.Id(); }

protected:
    std::shared_ptr<Life> life;
};

template <class T>
class Handle : public HandleBase
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : Handle(&object) {}
    Handle(T* object) : object(object)
    {
        if (object)
            life = detail::LifeOf(*object);
    }

    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Handle(const Handle<Derived>& other) : object(other.Get())
    {
        life = other.GetLife();
    }

    // Null when empty or destroyed.
    T* Get() const { return *this ? object : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!*this)
            detail::ThrowDeadHandle(typeid(Handle), life != nullptr);
        return object;
    }

    // Empty when the object is not a U.
    template <class U>
    Handle<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

private:
    T* object = nullptr;
};

} // namespace engine

template <class T>
struct std::hash<engine::Handle<T>>
{
    size_t operator()(const engine::Handle<T>& handle) const { return static_cast<size_t>(handle.Id()); }
};
