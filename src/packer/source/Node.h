#pragma once

#include "engine/core/Json.h"

namespace packer
{

using engine::Json;

/// A line of a source file. The file's name is relative to the content folder.
struct Place
{
    Place() = default;
    Place(std::string_view fileName, int line);

    Place AtLine(int otherLine) const;
    /// The file's folder with a closing slash, or nothing at the root.
    std::string Folder() const;
    std::string ToString() const;

    std::string_view file;
    int line = 0;
};

/// A fault in the content. Its message begins with file and line.
class PackError : public std::runtime_error
{
public:
    PackError(const Place& place, const std::string& message);

    /// False when the value at fault was not written anywhere, such as a missing member.
    bool hasPlace;
    /// The message alone.
    std::string text;
};

/// A value of a source document, which remembers where it was written. The `As` readers throw a `PackError`
/// naming that place when the value is of another kind.
class Node
{
public:
    enum class Kind
    {
        Null,
        Bool,
        Integer,
        Number,
        Text,
        List,
        Map
    };

    explicit Node(Place place = {}) : place(place) {}
    static Node Bool(bool value, Place place = {});
    static Node Integer(int64_t value, Place place = {});
    static Node Number(double value, Place place = {});
    static Node Text(std::string value, Place place = {});
    static Node List(Place place = {});
    static Node Map(Place place = {});
    /// What an unquoted word means: null, true, false, a number or else text.
    static Node Scalar(std::string spelling, Place place = {});
    static Node FromJson(const Json& json, Place place = {});

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsInteger() const { return kind == Kind::Integer; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Number; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    /// False for null, false, zero and everything empty.
    bool IsTruthy() const;

    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    double AsDouble() const;
    /// Text, or a number or truth value as it was spelled.
    const std::string& AsText() const;

    bool BoolOr(bool fallback) const { return IsNull() ? fallback : AsBool(); }
    int IntOr(int fallback) const { return IsNull() ? fallback : AsInt(); }
    float FloatOr(float fallback) const { return IsNull() ? fallback : AsFloat(); }
    std::string TextOr(std::string fallback) const { return IsNull() ? fallback : AsText(); }

    /// The items of a list or the members of a map, in order; none for null.
    const std::vector<Node>& Items() const;
    std::vector<Node>& Items();
    size_t Size() const { return items.size(); }
    /// This value's name in the map that holds it.
    const std::string& Key() const { return key; }

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const Node* Find(std::string_view name) const;
    Node* Find(std::string_view name);
    /// A copy-free read of a member; null when it is missing.
    const Node& operator[](std::string_view name) const;
    /// A member that must be there.
    const Node& At(std::string_view name) const;
    /// Refuses a member with any other name.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    /// These two turn null into a map or a list.
    Node& Set(std::string name, Node value);
    Node& Append(Node value);
    /// Removes a member and returns it.
    std::optional<Node> Take(std::string_view name);
    /// Takes another value, keeping this one's key.
    void Assign(Node value);

    const Place& Where() const { return place; }
    void SetWhere(const Place& newPlace) { place = newPlace; }
    [[noreturn]] void Fail(const std::string& message) const;

    Json ToJson() const;
    bool operator==(const Node& other) const;

private:
    Node(Kind kind, Place place, std::string text = {}, double number = 0);
    [[noreturn]] void FailExpecting(std::string_view expected) const;

    Kind kind = Kind::Null;
    Place place;
    std::string key;
    std::string text;
    double number = 0;
    std::vector<Node> items;
};

} // namespace packer
