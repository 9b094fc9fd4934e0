// How a class describes itself. One description drives templates, JSON mapping, copying, clip events and animation.
//     static void Describe(Type<OptionsMenu>& type);      public, in the class
//     REGISTER_TYPE(OptionsMenu, MenuBase);               in its .cpp, if data names it; the base is optional
// A record that is only mapped to JSON needs no registration; if it has a described base, it calls type.Base<B>().
#pragma once

#include "engine/core/Codec.h"

#include <bit>

namespace engine
{

template <class T>
class Type;

template <class T>
const TypeInfo& TypeOf();

namespace detail
{

// Used only for its return type: given the address of a Describe function, it yields the class
// named in that function's parameter.
template <class T>
T* DescribedClass(void (*)(Type<T>&));

// Also holds for a class that merely inherits Describe; Type::Build tells the two cases apart.
template <class T>
concept Described = requires { detail::DescribedClass(&T::Describe); };

// Gives null for a type that is not a handle, which FieldInfo::IsEmptyReference takes as "never
// empty".
template <class V>
constexpr auto EmptyReferenceTest()
{
    bool (*test)(const void*) = nullptr;
    if constexpr (std::is_base_of_v<HandleBase, V>)
        test = [](const void* value) { return !*static_cast<const V*>(value); };
    return test;
}

// One table for each value type, shared by its fields, which keep its address. The entries must
// stay in the order of ValueOps' members. Nothing in them checks the pointers they cast, so the
// caller must pass a V; FieldInfo::ExpectType guards this where the type comes from outside.
template <class V>
inline constexpr ValueOps valueOps{
    typeid(V),
    [] { return std::shared_ptr<void>(static_cast<void*>(new V{}), +[](void* v) { delete static_cast<V*>(v); }); },
    [](void* to, const void* from) { *static_cast<V*>(to) = *static_cast<const V*>(from); },
    [](const Json& json, void* value, ReadContext& context) { Codec<V>::Read(json, *static_cast<V*>(value), context); },
    [](const void* value) { return Codec<V>::Write(*static_cast<const V*>(value)); },
    [](void* value, const CopyMap& copies) { RemapValue(*static_cast<V*>(value), copies); },
    EmptyReferenceTest<V>(),
};

// Takes a value of exactly type V, or JSON that is read as V; an empty argument gives a default V.
// Other types are not converted: a double given to a method that takes an int throws.
template <class V>
V ArgumentAs(const std::any& argument)
{
    if (const V* exact = std::any_cast<V>(&argument))
        return *exact;
    V value{};
    // The size can only be taken of a complete type, so a V without a codec skips the JSON branch
    // instead of failing to compile.
    if constexpr (requires { sizeof(Codec<V>); })
        if (const Json* json = std::any_cast<Json>(&argument))
        {
            ReadContext context;
            Codec<V>::Read(*json, value, context);
            return value;
        }
    if (argument.has_value())
        throw InvalidCastError("A method taking " + ReadableName(typeid(V)) + " was given " +
                               ReadableName(argument.type()));
    return value;
}

} // namespace detail

// Fills in the TypeInfo of T while Describe runs. The object itself holds only a reference; what
// lasts is the registry's entry and the functions stored there, which turn a void pointer back
// into a T.
template <class T>
class Type
{
public:
    // A class has one described base: a second call replaces the first. The base's own description
    // is built here if it does not exist yet.
    template <class B>
    void Base()
    {
        info.base = &TypeOf<B>();
        // The base part may lie at another address than the object, so the pointer has to be
        // converted through both real types; passing it on as void would lose the shift.
        info.toBase = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
    }

    // If it is a Handle, a template must set it.
    template <class V, class C>
    void Field(std::string_view name, V C::* member)
    {
        AddField<V>(name, member, true);
    }

    template <class V, class C>
    void OptionalField(std::string_view name, V C::* member)
    {
        AddField<V>(name, member, false);
    }

    // A field that is reached through accessors: member functions, or lambdas taking the object first.
    template <class Getter, class Setter>
    void Property(std::string_view name, Getter get, Setter set)
    {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        // The value type is what the getter returns, without const and reference. The field has no
        // usable offset, so values always pass through a temporary V.
        FieldInfo& field = AddField(name, detail::valueOps<V>);
        field.getter = [get](const void* object, void* value) {
            *static_cast<V*>(value) = std::invoke(get, *static_cast<const T*>(object));
        };
        field.setter = [set](void* object, const void* value) {
            std::invoke(set, *static_cast<T*>(object), *static_cast<const V*>(value));
        };
    }

    // A handler that templates, clip events and messages can name.
    template <class R, class C>
    void Method(std::string_view name, R (C::*method)())
    {
        AddMethod(name, method);
    }
    template <class R, class C>
    void Method(std::string_view name, R (C::*method)() const)
    {
        AddMethod(name, method);
    }
    template <class R, class C, class A>
    void Method(std::string_view name, R (C::*method)(A))
    {
        // Const and reference are stripped, so a method taking a const std::string& is listed as
        // taking a std::string.
        AddMethodTaking<std::remove_cvref_t<A>>(name, method);
    }
    template <class R, class C, class A>
    void Method(std::string_view name, R (C::*method)(A) const)
    {
        AddMethodTaking<std::remove_cvref_t<A>>(name, method);
    }

    static TypeInfo& Info()
    {
        // Built once, on first use, even if several threads ask together. Describe must not ask
        // for the TypeInfo of its own class, as that would enter this initialisation again; a
        // field of the same type is fine, since its codec asks only when it runs.
        static TypeInfo& described = Build();
        return described;
    }

    // Returns a value only so that a static variable can be initialised with the call, which
    // registers the class at start-up.
    template <class... B>
    static bool Register(const char* name)
    {
        (Type(Info()).template Base<B>(), ...);
        TypeRegistry::GiveName(Info(), name);
        return true;
    }

private:
    explicit Type(TypeInfo& info) : info(info) {}

    static TypeInfo& Build()
    {
        Type type(TypeRegistry::Add(typeid(T)));
        // A thrown T* can be caught as a pointer to any of its accessible, unambiguous bases, so
        // code that knows only the TypeInfo can still convert the object to such a base.
        type.info.throwPointer = [](void* object) { throw static_cast<T*>(object); };
        // The virtual destructor is required so that the new object can be deleted through a
        // pointer to its base.
        if constexpr (std::is_default_constructible_v<T> && std::has_virtual_destructor_v<T>)
            type.info.create = []() -> void* { return new T(); };
        if constexpr (detail::Described<T>)
        {
            using Describer = std::remove_pointer_t<decltype(detail::DescribedClass(&T::Describe))>;
            // An inherited Describe takes the Type of the class that declares it and cannot
            // describe T. That class becomes the base of T instead, and T adds no fields of its
            // own.
            if constexpr (std::is_same_v<Describer, T>)
                T::Describe(type);
            else
                type.template Base<Describer>();
        }
        return type.info;
    }

    FieldInfo& AddField(std::string_view name, const ValueOps& ops)
    {
        FieldInfo& field = info.fields.emplace_back();
        field.name = name;
        field.ops = &ops;
        return field;
    }

    // A pointer to a member inherited from a base is converted to one of T in this call, so the
    // offset counts from the start of T.
    template <class V>
    void AddField(std::string_view name, V T::* member, bool required)
    {
        FieldInfo& field = AddField(name, detail::valueOps<V>);
        field.required = required;
        // On this platform a pointer to a data member is its offset.
        field.offset = std::bit_cast<std::ptrdiff_t>(member);
    }

    template <class Member>
    void AddMethod(std::string_view name, Member method)
    {
        // The null argument type marks a method that takes nothing; an argument given to it is
        // ignored, and so is the method's result.
        info.methods.push_back({std::string(name), nullptr,
                                [method](void* object, const std::any&) { (static_cast<T*>(object)->*method)(); }});
    }

    template <class V, class Member>
    void AddMethodTaking(std::string_view name, Member method)
    {
        info.methods.push_back({std::string(name), &typeid(V), [method](void* object, const std::any& argument) {
                                    (static_cast<T*>(object)->*method)(detail::ArgumentAs<V>(argument));
                                }});
    }

    TypeInfo& info;
};

template <class T>
const TypeInfo& TypeOf()
{
    return Type<T>::Info();
}

template <detail::Described T>
struct Codec<T>
{
    static void Read(const Json& json, T& value, ReadContext& context) { TypeOf<T>().Read(&value, json, context); }
    static Json Write(const T& value) { return TypeOf<T>().Write(&value); }
    // Copies the value onto itself: the fields keep their contents, and only the references found
    // in the copy map change.
    static void Remap(T& value, const CopyMap& copies) { TypeOf<T>().Copy(&value, &value, copies); }
};

// Unknown members are skipped and missing ones keep their defaults; a wrong type throws.
template <class T>
void FromJson(const Json& json, T& value)
{
    ReadContext context;
    Codec<T>::Read(json, value, context);
}

template <class T>
void FromJson(const Json& json, T& value, ReadContext& context)
{
    Codec<T>::Read(json, value, context);
}

template <class T>
T FromJson(const Json& json)
{
    T value{};
    FromJson(json, value);
    return value;
}

template <class T>
Json ToJson(const T& value)
{
    return Codec<T>::Write(value);
}

} // namespace engine

// Two steps are needed because ## pastes its operands unexpanded. The outer macro turns
// __COUNTER__ into a number first, so several registrations in one file get different variable
// names.
#define ENGINE_JOIN_EXPANDED(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)

// The name is a saved key: data and profiles refer to the class by it.
#define REGISTER_TYPE_AS(name, T, ...)                                                                                 \
    [[maybe_unused]] static const bool ENGINE_JOIN(registeredType, __COUNTER__) =                                      \
        ::engine::Type<T>::Register<__VA_ARGS__>(name)
#define REGISTER_TYPE(T, ...) REGISTER_TYPE_AS(#T, T, __VA_ARGS__)
