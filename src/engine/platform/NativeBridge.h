// Calls from the game to the device's native classes, by class name and method name, with boxed arguments. Neither
// side includes the other: the device exports classes, the game calls them. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine
{

// A boxed argument or result. The empty state is both "no result" and "no text".
using NativeValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string>;
using NativeArguments = std::vector<NativeValue>;

namespace native
{

[[noreturn]] void ThrowWrongKind();

template <class T>
NativeValue Box(const T& value)
{
    if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return value ? NativeValue(*value) : NativeValue();
    else if constexpr (std::is_convertible_v<T, std::string_view>)
        return std::string(value);
    else
        return value;
}

// No text unboxes as the empty text, unless an optional one is asked for.
template <class T>
T Unbox(const NativeValue& value)
{
    if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return value.index() == 0 ? T() : T(Unbox<std::string>(value));
    else
    {
        if (const T* held = std::get_if<T>(&value))
            return *held;
        if (!std::is_same_v<T, std::string> || value.index() != 0)
            ThrowWrongKind();
        return {};
    }
}

} // namespace native

// The game's handle of a native class. An unknown class or method, and whatever the method throws, reach the caller.
class NativeClass
{
public:
    using Interceptor =
        std::function<NativeValue(const std::string& className, std::string_view method, const NativeArguments&)>;

    explicit NativeClass(std::string name) : name(std::move(name)) {}

    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... arguments) const
    {
        [[maybe_unused]] const NativeValue result = Invoke(method, {native::Box(arguments)...});
        if constexpr (!std::is_void_v<Result>)
            return native::Unbox<Result>(result);
    }

    // Sends every call to `interceptor` in place of the device, until the engine is reset. For tests.
    static void Intercept(Interceptor interceptor);

private:
    NativeValue Invoke(std::string_view method, const NativeArguments& arguments) const;

    std::string name;
};

// The methods of one native class. Two may share a name when they take different numbers of arguments.
class NativeMethods
{
public:
    template <class Function>
    void Add(std::string name, Function function)
    {
        AddTyped(std::move(name), std::function(std::move(function)));
    }

    // A method of the object that `instance` gives at the time of each call.
    template <class Class, class Result, class... Args>
    void Add(std::string name, Class& (*instance)(), Result (Class::*method)(Args...))
    {
        Add(std::move(name), [=](Args... arguments) { return (instance().*method)(arguments...); });
    }

    template <class Class, class Result, class... Args>
    void Add(std::string name, Class& (*instance)(), Result (Class::*method)(Args...) const)
    {
        Add(std::move(name), [=](Args... arguments) { return (instance().*method)(arguments...); });
    }

private:
    friend class NativeClass;
    using Boxed = std::function<NativeValue(const NativeArguments&)>;

    template <class Result, class... Args>
    void AddTyped(std::string name, std::function<Result(Args...)> function)
    {
        methods[{std::move(name), sizeof...(Args)}] = [function](const NativeArguments& arguments) {
            return CallUnboxed(function, arguments, std::index_sequence_for<Args...>());
        };
    }

    template <class Result, class... Args, std::size_t... Index>
    static NativeValue CallUnboxed(const std::function<Result(Args...)>& function,
                                   [[maybe_unused]] const NativeArguments& arguments, std::index_sequence<Index...>)
    {
        const auto call = [&] { return function(native::Unbox<std::decay_t<Args>>(arguments[Index])...); };
        if constexpr (std::is_void_v<Result>)
            return call(), NativeValue();
        else
            return native::Box(call());
    }

    std::map<std::pair<std::string, std::size_t>, Boxed> methods;
};

// Defined at file scope beside a native class, to make it reachable by name.
struct NativeExport
{
    NativeExport(const char* className, void (*describe)(NativeMethods&));
};

} // namespace engine
