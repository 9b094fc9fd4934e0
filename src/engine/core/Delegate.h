// Callbacks that can be compared and that fall silent when their owner is gone.
//     Delegate<void(int)> a{this, &Meter::OnChanged};          equal to any other made of the same two
//     Delegate<void(int)> b{this, [this](int n) { ... }};      equal only to its own copies
// The owner is a pointer or Handle to a Tracked object. A free function, or a lambda that captures nothing which
// could die, needs none. A callee that has no use for the arguments may take none.
#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Handle.h"

#include <array>
#include <cstring>
#include <span>
#include <vector>

namespace engine
{

class DelegateBase
{
public:
    // Whether calling would do anything.
    explicit operator bool() const { return callee && (!owner || owner->alive); }
    bool IsOwnedBy(const Tracked* object) const { return object && owner == object->GetLife(); }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const DelegateBase& other) const
    {
        return owner == other.owner && code == other.code && (code != Code{} || callee == other.callee);
    }

protected:
    using Code = std::array<std::uintptr_t, 2>;

    template <class Function>
    void RememberCode(const Function& function)
    {
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>)
            std::memcpy(code.data(), &function, sizeof function);
    }

    std::shared_ptr<void> callee;
    std::shared_ptr<Life> owner;
    Code code{};
};

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> : public DelegateBase
{
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Function>
        requires(!std::derived_from<Function, Delegate> &&
                 (std::is_invocable_r_v<R, Function&, Args...> || std::is_invocable_r_v<R, Function&>))
    Delegate(Function function)
    {
        RememberCode(function);
        Store(std::move(function));
    }

    template <class Owner, class Function>
    Delegate(Owner* object, Function function)
    {
        static_assert(std::is_convertible_v<Owner*, const Tracked*> || std::is_abstract_v<Owner>,
                      "The owner of a delegate must derive from engine::Tracked");
        owner = detail::LifeOf(Require(object, "delegate owner"));
        RememberCode(function);
        if constexpr (!std::is_member_function_pointer_v<Function>)
            Store(std::move(function));
        else if constexpr (std::is_invocable_v<Function, Owner*, Args...>)
            Store([object, function](Args... args) { return (object->*function)(std::forward<Args>(args)...); });
        else
            Store([object, function] { return (object->*function)(); });
    }

    template <class Owner, class Function>
    Delegate(const Handle<Owner>& object, Function function) : Delegate(&*object, std::move(function))
    {
    }

    // An empty or orphaned delegate does nothing and answers R().
    R operator()(Args... args) const
    {
        if (!*this)
            return R();
        const std::shared_ptr<void> keptAlive = callee;
        return call(keptAlive.get(), std::forward<Args>(args)...);
    }

private:
    template <class Function>
    void Store(Function function)
    {
        // One erased deleter instead of make_shared: far less code for each of thousands of lambdas.
        callee = std::shared_ptr<void>(
            static_cast<void*>(new Function(std::move(function))),
            +[](void* stored) { delete static_cast<Function*>(stored); });
        call = [](void* stored, [[maybe_unused]] Args... args) -> R {
            if constexpr (std::is_invocable_v<Function&, Args...>)
                return static_cast<R>((*static_cast<Function*>(stored))(std::forward<Args>(args)...));
            else
                return static_cast<R>((*static_cast<Function*>(stored))());
        };
    }

    R (*call)(void*, Args...) = nullptr;
};

using Callback = Delegate<void()>;

// A list of delegates. Raising it calls a snapshot, in order; duplicates are allowed.
//     changed += {this, &Meter::OnChanged};
// Raising shares the list instead of copying it, so it allocates nothing: a change made while the list is being
// called copies it first, and the call goes on over the list as it stood.
template <class... Args>
class Event
{
public:
    using Listener = Delegate<void(Args...)>;

    void operator+=(Listener listener)
    {
        std::vector<Listener>& list = Writable();
        std::erase_if(list, [](const Listener& each) { return !each; });
        if (listener)
            list.push_back(std::move(listener));
    }

    // Removes the latest match.
    void operator-=(const Listener& listener)
    {
        for (size_t i = Size(); i-- > 0;)
            if ((*listeners)[i] == listener)
            {
                std::vector<Listener>& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }

    void RemoveAll(const Tracked* owner)
    {
        const auto owned = [owner](const Listener& each) { return each.IsOwnedBy(owner); };
        if (std::any_of(begin(), end(), owned))
            std::erase_if(Writable(), owned);
    }

    void Clear() { listeners.reset(); }
    bool Contains(const Listener& listener) const { return std::find(begin(), end(), listener) != end(); }
    size_t Count() const
    {
        return static_cast<size_t>(std::count_if(begin(), end(), [](const Listener& each) { return !!each; }));
    }
    explicit operator bool() const { return Count() > 0; }
    const Listener* begin() const { return listeners ? listeners->data() : nullptr; }
    const Listener* end() const { return begin() + Size(); }

    // A listener that throws ends the call.
    void operator()(Args... args) const
    {
        for (const auto snapshot = listeners; const Listener& listener : Listeners(snapshot))
            listener(args...);
    }

    // A listener that throws is logged, and the rest are still called.
    void RaiseGuarded(Args... args) const
    {
        for (const auto snapshot = listeners; const Listener& listener : Listeners(snapshot))
            Guarded([&] { listener(args...); });
    }

private:
    using List = std::shared_ptr<std::vector<Listener>>;

    static std::span<const Listener> Listeners(const List& list)
    {
        return list ? std::span<const Listener>(*list) : std::span<const Listener>();
    }
    size_t Size() const { return listeners ? listeners->size() : 0; }
    // The list to change: a call in progress keeps the one it started with.
    std::vector<Listener>& Writable()
    {
        if (!listeners)
            listeners = std::make_shared<std::vector<Listener>>();
        else if (listeners.use_count() > 1)
            listeners = std::make_shared<std::vector<Listener>>(*listeners);
        return *listeners;
    }

    List listeners;
};

} // namespace engine
