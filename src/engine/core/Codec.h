// How values are read from and written to Json. Specialise Codec for a value type of your own, with
//     static void Read(const Json& json, T& value, ReadContext& context);
//     static Json Write(const T& value);
//     static void Remap(T& value, const CopyMap& copies);      only if it holds handles
// A class with a Describe function needs none. Null reads as empty; a value of the wrong kind throws.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"

namespace engine
{

template <class T>
struct Codec;

template <class T>
void RemapValue([[maybe_unused]] T& value, [[maybe_unused]] const CopyMap& copies)
{
    if constexpr (requires { Codec<T>::Remap(value, copies); })
        Codec<T>::Remap(value, copies);
}

#define DECLARE_CODEC(T)                                                                                               \
    template <>                                                                                                        \
    struct Codec<T>                                                                                                    \
    {                                                                                                                  \
        static void Read(const Json& json, T& value, ReadContext& context);                                            \
        static Json Write(const T& value);                                                                             \
    }

DECLARE_CODEC(bool);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Json);
DECLARE_CODEC(Json::Binary);
// Vectors are arrays or {"x", "y", ...}; one number stands for all their elements.
DECLARE_CODEC(Vector2);
DECLARE_CODEC(Vector3);
DECLARE_CODEC(Vector4);
DECLARE_CODEC(Rect);
// Euler angles.
DECLARE_CODEC(Quaternion);
// "#RRGGBB", "#RRGGBBAA" or an array.
DECLARE_CODEC(Color);

namespace detail
{
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::uint64_t max);
// A number, a name, or several flag names as a list or with commas.
std::int64_t ReadEnum(const Json& json, const EnumTable& table);
// Throws unless the value is a number (or null, for the first member).
std::int64_t ReadEnumNumber(const Json& json);
std::int64_t ReadIntegerKey(const std::string& key);
const Json::Array& ElementsOf(const Json& json);
const Json::Object& MembersOf(const Json& json);
} // namespace detail

template <std::integral T>
struct Codec<T>
{
    static void Read(const Json& json, T& value, ReadContext&)
    {
        value = static_cast<T>(detail::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static Json Write(T value) { return +value; }
};

template <std::floating_point T>
struct Codec<T>
{
    static void Read(const Json& json, T& value, ReadContext&)
    {
        value = json.IsNull() ? 0 : static_cast<T>(json.AsDouble());
    }
    static Json Write(T value) { return value; }
};

// Read by name or number, written as a number.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T>
{
    static void Read(const Json& json, T& value, ReadContext& context)
    {
        if constexpr (NamedEnum<T>)
            value = static_cast<T>(context.numericEnums ? detail::ReadEnumNumber(json)
                                                        : detail::ReadEnum(json, EnumTableOf(value)));
        else
            value = static_cast<T>(json.IsNull() ? 0 : json.AsInt64());
    }
    static Json Write(T value) { return +static_cast<std::underlying_type_t<T>>(value); }
};

template <class T>
struct Codec<std::optional<T>>
{
    static void Read(const Json& json, std::optional<T>& value, ReadContext& context)
    {
        value.reset();
        if (!json.IsNull())
            Codec<T>::Read(json, *(value = T{}), context);
    }
    static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
    static void Remap(std::optional<T>& value, const CopyMap& copies)
    {
        if (value)
            RemapValue(*value, copies);
    }
};

template <class T>
struct Codec<std::shared_ptr<T>>
{
    static void Read(const Json& json, std::shared_ptr<T>& value, ReadContext& context)
    {
        value = json.IsNull() ? nullptr : std::make_shared<T>();
        if (value)
            Codec<T>::Read(json, *value, context);
    }
    static Json Write(const std::shared_ptr<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
};

template <class T>
struct Codec<std::vector<T>>
{
    static void Read(const Json& json, std::vector<T>& values, ReadContext& context)
    {
        values.clear();
        for (const Json& element : detail::ElementsOf(json))
        {
            T value{};
            Codec<T>::Read(element, value, context);
            values.push_back(std::move(value));
        }
    }
    static Json Write(const std::vector<T>& values)
    {
        Json json = Json::Array{};
        for (const T& value : values)
            json.Append(Codec<T>::Write(value));
        return json;
    }
    static void Remap(std::vector<T>& values, const CopyMap& copies)
    {
        if constexpr (!std::is_arithmetic_v<T>)
            for (T& value : values)
                RemapValue(value, copies);
    }
};

// Any map whose keys are text, integers or named enumerations.
template <class Map>
    requires requires { typename Map::mapped_type; }
struct Codec<Map>
{
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static void Read(const Json& json, Map& map, ReadContext& context)
    {
        map.clear();
        for (const auto& [key, member] : detail::MembersOf(json))
        {
            if constexpr (NamedEnum<Key>)
                Codec<Value>::Read(member, map[ParseEnum<Key>(key, LetterCase::Ignore)], context);
            else if constexpr (std::integral<Key>)
                Codec<Value>::Read(member, map[static_cast<Key>(detail::ReadIntegerKey(key))], context);
            else
                Codec<Value>::Read(member, map[key], context);
        }
    }
    static Json Write(const Map& map)
    {
        Json::Object members;
        for (const auto& [key, value] : map)
        {
            if constexpr (NamedEnum<Key>)
                members.emplace_back(EnumName(key), Codec<Value>::Write(value));
            else if constexpr (std::integral<Key>)
                members.emplace_back(std::to_string(key), Codec<Value>::Write(value));
            else
                members.emplace_back(key, Codec<Value>::Write(value));
        }
        return members;
    }
    static void Remap(Map& map, const CopyMap& copies)
    {
        for (auto& entry : map)
            RemapValue(entry.second, copies);
    }
};

// "$Name" for an object of the same template, or an asset path.
template <class T>
struct Codec<Handle<T>>
{
    static void Read(const Json& json, Handle<T>& value, ReadContext& context)
    {
        const ReferenceType wanted{typeid(T), std::is_base_of_v<Asset, T>,
                                   [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }};
        value = json.IsNull() ? nullptr : dynamic_cast<T*>(context.Resolve(json.AsString(), wanted));
    }
    static Json Write(const Handle<T>& value)
    {
        const auto* object = dynamic_cast<const Object*>(value.Get());
        return object ? Json(object->Name()) : Json();
    }
    static void Remap(Handle<T>& value, const CopyMap& copies)
    {
        if (const auto copy = copies.find(dynamic_cast<const Tracked*>(value.Get())); copy != copies.end())
            value = dynamic_cast<T*>(copy->second);
    }
};

} // namespace engine
