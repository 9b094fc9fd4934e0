// A JSON value that keeps key order and tells int32, int64, double, null and absent apart. It also has BSON's binary
// and date kinds, so that one mapping serves both formats. Reading it as the wrong kind throws InvalidCastError.
//     Json body = Json::Object{{"id", 7}, {"tags", Json::Array{"a", "b"}}};
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine
{

class Json
{
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;
    using Binary = std::vector<std::uint8_t>;
    struct Date
    {
        std::int64_t unixMilliseconds;
        bool operator==(const Date&) const = default;
    };

    enum class Kind
    {
        Null,
        Bool,
        Int32,
        Int64,
        Double,
        String,
        Array,
        Object,
        Binary,
        Date
    };

    static constexpr size_t maxDepth = 128;
    static constexpr size_t maxTextSize = 64 << 20;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int32_t value);
    Json(std::int64_t value);
    Json(long long value);
    Json(std::uint32_t value);
    Json(std::uint64_t value);
    // Kept as the shortest decimal that reads back as the same float.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);
    Json(Binary value);
    Json(Date value);
    Json(const void*) = delete;
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    // Throws FormatError, naming the source and the place.
    static Json Parse(std::string_view text, std::string_view source = "JSON text");
    // Compact, or indented by that many spaces.
    std::string Dump(int indent = -1) const;
    // Numbers are compared by value, whatever their kind.
    bool operator==(const Json& other) const;

    Kind GetKind() const { return static_cast<Kind>(value.index()); }
    std::string_view KindName() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Int32 || GetKind() == Kind::Int64; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Double; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    bool AsBool() const;
    // Any number that is whole and fits.
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();
    const Binary& AsBinary() const;
    Date AsDate() const;

    // Null when the member is absent, or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Throws KeyNotFoundError when the member is absent.
    const Json& At(std::string_view key) const;
    // Throws OutOfRangeError.
    const Json& At(size_t index) const;
    // The fallback when the member is absent or null.
    Json ValueOr(std::string_view key, Json fallback) const;
    // An absent member reads as null.
    const Json& operator[](std::string_view key) const;
    // Adds the member when it is absent; a null value becomes an object.
    Json& operator[](std::string_view key);
    bool Remove(std::string_view key);
    // A null value becomes an array.
    Json& Append(Json element);
    // Of an array or an object; otherwise 0.
    size_t Size() const;

private:
    template <class T>
    const T& Expect(std::string_view wanted) const;

    std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string, Array, Object, Binary, Date>
        value;
};

} // namespace engine
