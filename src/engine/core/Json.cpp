/*
 * Holds one JSON value in a variant whose index is its Kind, and gives checked access to it. The
 * typed readers end in Expect, which throws on the wrong kind, while the number readers first
 * convert between the numeric kinds. Objects are vectors of pairs, so member access goes through
 * Find, a linear search that keeps key order. Null is the starting state that writing by key or
 * Append turns into a container.
 */
#include "engine/core/Json.h"

#include "engine/core/Errors.h"

#include <charconv>

namespace engine
{
namespace
{

// A plain cast would turn 0.1f into 0.10000000149011612; going through its shortest text "0.1"
// gives the double 0.1 instead.
double ShortestDouble(float value)
{
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    double result = value;
    std::from_chars(text.data(), end, result);
    return result;
}

} // namespace

Json::Json() {}

Json::Json(std::nullptr_t) {}

Json::Json(bool value) : value(value) {}

Json::Json(std::int32_t value) : value(value) {}

Json::Json(std::int64_t value) : value(value) {}

// Where int64_t is long, long long is a type of its own and would be ambiguous among the other
// number overloads.
Json::Json(long long value) : value(static_cast<std::int64_t>(value)) {}

// Held as Int64 even when small, since values above 2147483647 do not fit Int32.
Json::Json(std::uint32_t value) : value(std::int64_t{value}) {}

Json::Json(std::uint64_t value) : value(static_cast<std::int64_t>(value)) {}

Json::Json(float value) : value(ShortestDouble(value)) {}

Json::Json(double value) : value(value) {}

// The pointer must not be null.
Json::Json(const char* value) : value(std::string(value)) {}

Json::Json(std::string_view value) : value(std::string(value)) {}

Json::Json(std::string value) : value(std::move(value)) {}

Json::Json(Array value) : value(std::move(value)) {}

Json::Json(Object value) : value(std::move(value)) {}

Json::Json(Binary value) : value(std::move(value)) {}

Json::Json(Date value) : value(value) {}

Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the argument by value completes the copy or move before the old content goes, so a value
// can be assigned one of its own members.
Json& Json::operator=(Json other) noexcept
{
    value = std::move(other.value);
    return *this;
}

// Integers are compared as integers because doubles cannot tell neighbours above 2^53 apart.
// Objects with the same members in another order are unequal.
bool Json::operator==(const Json& other) const
{
    if (IsInteger() && other.IsInteger())
        return AsInt64() == other.AsInt64();
    if (IsNumber() && other.IsNumber())
        return AsDouble() == other.AsDouble();
    return value == other.value;
}

std::string_view Json::KindName() const
{
    // Must follow the order of Kind and of the variant's alternatives.
    static constexpr std::array names = {"null", "a boolean", "an integer", "an integer",  "a number",
                                         "text", "an array",  "an object",  "binary data", "a date"};
    return names.at(value.index());
}

template <class T>
const T& Json::Expect(std::string_view wanted) const
{
    if (const T* held = std::get_if<T>(&value))
        return *held;
    throw InvalidCastError(fmt::format("expected {} but found {}", wanted, KindName()));
}

bool Json::AsBool() const
{
    return Expect<bool>("a boolean");
}

// Accepts what AsInt64 accepts, so 7.0 reads as 7, while 2147483648 throws.
int Json::AsInt() const
{
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number))
        throw InvalidCastError(fmt::format("{} does not fit 32 bits", number));
    return static_cast<int>(number);
}

std::int64_t Json::AsInt64() const
{
    if (const auto* small = std::get_if<std::int32_t>(&value))
        return *small;
    // 3.0 reads as 3; 3.5, NaN, infinities and magnitudes from 2^63 up fall through to Expect,
    // which throws. The bound matters because casting a larger double is undefined.
    if (const auto* real = std::get_if<double>(&value); real && std::trunc(*real) == *real && std::abs(*real) < 0x1p63)
        return static_cast<std::int64_t>(*real);
    return Expect<std::int64_t>("an integer");
}

float Json::AsFloat() const
{
    return static_cast<float>(AsDouble());
}

double Json::AsDouble() const
{
    return IsInteger() ? static_cast<double>(AsInt64()) : Expect<double>("a number");
}

const std::string& Json::AsString() const
{
    return Expect<std::string>("text");
}

const Json::Array& Json::AsArray() const
{
    return Expect<Array>("an array");
}

Json::Array& Json::AsArray()
{
    // The const overload does the check; casting const away is sound because this object is not
    // const here.
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Object& Json::AsObject() const
{
    return Expect<Object>("an object");
}

Json::Object& Json::AsObject()
{
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const Json::Binary& Json::AsBinary() const
{
    return Expect<Binary>("binary data");
}

Json::Date Json::AsDate() const
{
    return Expect<Date>("a date");
}

// The pointer leads into the object's own vector, so adding or removing members can leave it
// dangling.
const Json* Json::Find(std::string_view key) const
{
    if (IsObject())
        for (const auto& [name, member] : AsObject())
            if (name == key)
                return &member;
    return nullptr;
}

Json* Json::Find(std::string_view key)
{
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::At(std::string_view key) const
{
    if (const Json* member = Find(key))
        return *member;
    throw KeyNotFoundError(fmt::format("the member '{}' is missing", key));
}

const Json& Json::At(size_t index) const
{
    // AsArray throws InvalidCastError first when this is no array.
    if (index >= AsArray().size())
        throw OutOfRangeError(fmt::format("element {} of an array of {}", index, Size()));
    return AsArray()[index];
}

Json Json::ValueOr(std::string_view key, Json fallback) const
{
    const Json& member = (*this)[key];
    return member.IsNull() ? fallback : member;
}

const Json& Json::operator[](std::string_view key) const
{
    // One shared null serves every absent member, so reading never adds one.
    static const Json null;
    const Json* member = Find(key);
    return member ? *member : null;
}

Json& Json::operator[](std::string_view key)
{
    if (IsNull())
        value = Object{};
    Json* member = Find(key);
    // AsObject throws when this is neither null nor an object. Adding may move the members, so
    // references taken earlier may no longer hold.
    return member ? *member : AsObject().emplace_back(key, nullptr).second;
}

bool Json::Remove(std::string_view key)
{
    return IsObject() && std::erase_if(AsObject(), [key](const auto& member) { return member.first == key; }) > 0;
}

Json& Json::Append(Json element)
{
    if (IsNull())
        value = Array{};
    return AsArray().emplace_back(std::move(element));
}

size_t Json::Size() const
{
    return IsArray() ? AsArray().size() : IsObject() ? AsObject().size() : 0;
}

} // namespace engine
