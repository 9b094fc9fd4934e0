/*
 * Converts basic values, vectors, rectangles, rotations and colours to and from Json. The readers
 * of vectors, rectangles and colours share ReadFloats, which yields a plain float array whose bits
 * become the target type. The functions in `detail` serve the header's templates with
 * range-checked integers, enumerations, map keys, and views in which null counts as empty. A
 * reader here assigns its target only after the conversion, so a value that is refused leaves the
 * old one in place.
 */
#include "engine/core/Codec.h"

#include <charconv>

namespace engine
{
namespace
{

// Elements that a short array or an object leaves out keep their defaults.
template <size_t count>
std::array<float, count> ReadFloats(const Json& json, std::array<const char*, count> names,
                                    std::array<float, count> values = {})
{
    // For three elements, the number 2 gives 2, 2, 2, while the array [5, 6] gives 5, 6 and the
    // third default. Too many elements throw, but unknown names in an object are ignored.
    if (json.IsNumber())
        values.fill(json.AsFloat());
    else if (json.IsObject())
        for (size_t i = 0; i < count; ++i)
            values[i] = json.ValueOr(names[i], values[i]).AsFloat();
    else if (detail::ElementsOf(json).size() > count)
        throw InvalidCastError(fmt::format("expected at most {} numbers", count));
    else
        for (size_t i = 0; i < json.Size(); ++i)
            values[i] = json.At(i).AsFloat();
    return values;
}

} // namespace

void Codec<bool>::Read(const Json& json, bool& value, ReadContext&)
{
    value = !json.IsNull() && json.AsBool();
}

Json Codec<bool>::Write(const bool& value)
{
    return value;
}

void Codec<std::string>::Read(const Json& json, std::string& value, ReadContext& context)
{
    // Authors write `text: 100` without quotes.
    if (context.strict && json.IsNumber())
        value = json.Dump();
    else
        value = json.IsNull() ? "" : json.AsString();
}

Json Codec<std::string>::Write(const std::string& value)
{
    return value;
}

void Codec<Json>::Read(const Json& json, Json& value, ReadContext&)
{
    value = json;
}

Json Codec<Json>::Write(const Json& value)
{
    return value;
}

void Codec<Json::Binary>::Read(const Json& json, Json::Binary& value, ReadContext&)
{
    value = json.IsNull() ? Json::Binary{} : json.AsBinary();
}

Json Codec<Json::Binary>::Write(const Json::Binary& value)
{
    return value;
}

void Codec<Vector2>::Read(const Json& json, Vector2& value, ReadContext&)
{
    // The cast needs a type made of exactly these floats, and the names must follow the order of
    // its members. The compiler checks the size but not the order.
    value = std::bit_cast<Vector2>(ReadFloats<2>(json, {"x", "y"}));
}

Json Codec<Vector2>::Write(const Vector2& value)
{
    return Json::Object{{"x", value.x}, {"y", value.y}};
}

void Codec<Vector3>::Read(const Json& json, Vector3& value, ReadContext&)
{
    value = std::bit_cast<Vector3>(ReadFloats<3>(json, {"x", "y", "z"}));
}

Json Codec<Vector3>::Write(const Vector3& value)
{
    return Json::Object{{"x", value.x}, {"y", value.y}, {"z", value.z}};
}

void Codec<Vector4>::Read(const Json& json, Vector4& value, ReadContext&)
{
    value = std::bit_cast<Vector4>(ReadFloats<4>(json, {"x", "y", "z", "w"}));
}

Json Codec<Vector4>::Write(const Vector4& value)
{
    return Json::Object{{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}};
}

void Codec<Rect>::Read(const Json& json, Rect& value, ReadContext&)
{
    value = std::bit_cast<Rect>(ReadFloats<4>(json, {"x", "y", "width", "height"}));
}

Json Codec<Rect>::Write(const Rect& value)
{
    return Json::Object{{"x", value.x}, {"y", value.y}, {"width", value.width}, {"height", value.height}};
}

void Codec<Quaternion>::Read(const Json& json, Quaternion& value, ReadContext& context)
{
    // Angles left out become 0, not those of the rotation that `value` held before.
    Vector3 angles;
    Codec<Vector3>::Read(json, angles, context);
    value = Quaternion::Euler(angles);
}

Json Codec<Quaternion>::Write(const Quaternion& value)
{
    return Codec<Vector3>::Write(value.EulerAngles());
}

void Codec<Color>::Read(const Json& json, Color& value, ReadContext&)
{
    // The defaults are 1, so [1, 0, 0] is an opaque red. A single number fills alpha too: 0.5 is a
    // half-transparent grey.
    if (!json.IsString())
        value = std::bit_cast<Color>(ReadFloats<4>(json, {"r", "g", "b", "a"}, {1, 1, 1, 1}));
    else if (const auto color = Color::TryParse(json.AsString()))
        value = *color;
    else
        throw InvalidCastError(fmt::format("'{}' is not a colour", json.AsString()));
}

Json Codec<Color>::Write(const Color& value)
{
    // Written as floats, which keeps what the eight bits per channel of "#RRGGBBAA" would round
    // away.
    return Json::Object{{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}};
}

std::int64_t detail::ReadInteger(const Json& json, std::int64_t min, std::uint64_t max)
{
    const std::int64_t value = json.IsNull() ? 0 : json.AsInt64();
    // `value` is signed and `max` unsigned. A plain comparison would turn -5 into a huge number
    // and refuse it even where `min` is -128.
    if (value < min || std::cmp_greater(value, max))
        throw InvalidCastError(fmt::format("{} is out of range", value));
    return value;
}

// Combines flags with a bitwise or, calling itself for the rest of a text and for the elements of
// a list. Numbers are taken as they are, without a look at the table, and null gives 0.
std::int64_t detail::ReadEnum(const Json& json, const EnumTable& table)
{
    if (json.IsNumber())
        return json.AsInt64();
    if (json.IsString())
    {
        const std::string& names = json.AsString();
        const size_t comma = names.find(',');
        // For "A, B" the comma is at 1 and `next` at 3, so "A" is parsed here and "B" by the next
        // call. Without a comma both searches give npos, the whole text is one name, and the
        // recursion ends.
        const size_t next = names.find_first_not_of(", ", comma);
        return table.Parse(names.substr(0, comma), LetterCase::Ignore) |
               (next == std::string::npos ? 0 : ReadEnum(names.substr(next), table));
    }
    std::int64_t flags = 0;
    for (const Json& element : ElementsOf(json))
        flags |= ReadEnum(element, table);
    return flags;
}

std::int64_t detail::ReadEnumNumber(const Json& json)
{
    if (json.IsNull())
        return 0;
    // Names are refused here, unlike in ReadEnum; the header chooses this function when the
    // context asks for numeric enumerations.
    if (!json.IsNumber())
        throw InvalidCastError(fmt::format("{} is no number for an enumeration", json.Dump()));
    return json.AsInt64();
}

std::int64_t detail::ReadIntegerKey(const std::string& key)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // The whole key must be used up: "12a" parses as 12 but stops at the letter, so it throws, as
    // does an empty key.
    if (error != std::errc() || end != key.data() + key.size())
        throw InvalidCastError(fmt::format("the key '{}' is not an integer", key));
    return value;
}

const Json::Array& detail::ElementsOf(const Json& json)
{
    // Static, because the function returns a reference, which must stay valid after a null value
    // has been read.
    static const Json::Array none;
    return json.IsNull() ? none : json.AsArray();
}

const Json::Object& detail::MembersOf(const Json& json)
{
    // Lets the map reader treat null as an object without members, which leaves the map empty.
    static const Json::Object none;
    return json.IsNull() ? none : json.AsObject();
}

} // namespace engine
