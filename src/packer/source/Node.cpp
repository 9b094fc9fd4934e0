/*
 * Implements the value tree that the other sources read and rewrite. A scalar keeps its spelling
 * beside a double, so that it can be written back as it was and still be calculated with. Lists
 * and maps share one vector, in which each map member carries its own key, so order is kept and
 * lookup is a linear search. Readers check the kind first and throw a PackError with the node's
 * place when it does not fit.
 */
#include "packer/source/Node.h"

#include <charconv>

namespace packer
{
namespace
{

/// File names are kept for the life of the process, so that a place is cheap to copy.
std::string_view Intern(std::string_view name)
{
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::scoped_lock lock(mutex);
    // Elements of a std::set do not move when others are added, so the returned view stays valid.
    return *names.emplace(name).first;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12px" gives nothing, and neither does "1.5" read as an
    // integer or a value that is out of range.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// "007" and "nan" are text.
bool LooksLikeNumber(std::string_view text)
{
    // from_chars would accept "nan" and "inf", so the first character after a minus sign must be a
    // digit or a point. "0.5", "-3" and "1e5" pass; a lone "." passes too but then fails to parse.
    if (text.starts_with('-'))
        text.remove_prefix(1);
    const bool hasLeadingZero = text.size() > 1 && text[0] == '0' && text[1] != '.';
    return !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.') && !hasLeadingZero;
}

} // namespace

Place::Place(std::string_view fileName, int line) : file(Intern(fileName)), line(line) {}

Place Place::AtLine(int otherLine) const
{
    Place place = *this;
    place.line = otherLine;
    return place;
}

std::string Place::Folder() const
{
    // For a file at the root, rfind gives npos, and npos + 1 wraps to 0, which leaves an empty
    // string. "ui/menu.yaml" gives "ui/".
    return std::string(file.substr(0, file.rfind('/') + 1));
}

std::string Place::ToString() const
{
    return fmt::format("content/{}:{}", file, line);
}

PackError::PackError(const Place& place, const std::string& message)
    : std::runtime_error(fmt::format("{}: error: {}", place.ToString(), message)), hasPlace(place.line > 0),
      text(message)
{
}

Node::Node(Kind kind, Place place, std::string text, double number)
    : kind(kind), place(place), text(std::move(text)), number(number)
{
}

Node Node::Bool(bool value, Place place)
{
    return {Kind::Bool, place, value ? "true" : "false", value ? 1.0 : 0.0};
}

Node Node::Integer(int64_t value, Place place)
{
    // The double may be rounded for very large values, but the text is exact, and AsInt64 reads
    // the text.
    return {Kind::Integer, place, std::to_string(value), static_cast<double>(value)};
}

Node Node::Number(double value, Place place)
{
    // Doubles hold every whole number up to 2^53, about 9e15, so below this limit the rounding to
    // an integer is exact.
    constexpr double largestExact = 1e15;
    if (!std::isfinite(value))
        throw PackError(place, "the result is not a finite number");
    // Calculations leave small errors, so 2.9999999999999996 becomes the integer 3 and can still
    // be read by AsInt.
    if (std::abs(value) < largestExact && std::abs(value - std::round(value)) < 1e-12)
        return Integer(std::llround(value), place);
    // A third is spelled "0.333333333", while the number keeps its full precision for further
    // calculation.
    return {Kind::Number, place, fmt::format("{:.9g}", value), value};
}

Node Node::Text(std::string value, Place place)
{
    return {Kind::Text, place, std::move(value)};
}

Node Node::List(Place place)
{
    return {Kind::List, place};
}

Node Node::Map(Place place)
{
    return {Kind::Map, place};
}

Node Node::Scalar(std::string spelling, Place place)
{
    if (spelling == "null")
        return Node(place);
    if (spelling == "true" || spelling == "false")
        return Bool(spelling == "true", place);
    // A number too large for a double does not parse and stays text.
    const auto number = LooksLikeNumber(spelling) ? ParseWhole<double>(spelling) : std::nullopt;
    if (!number)
        return Text(std::move(spelling), place);
    // "12" is an Integer. "1e3" is a Number although its value is whole, and so are digits that
    // overflow 64 bits.
    const Kind kind = ParseWhole<int64_t>(spelling) ? Kind::Integer : Kind::Number;
    return {kind, place, std::move(spelling), *number};
}

Node Node::FromJson(const Json& json, Place place)
{
    // Strings are handled before Scalar can see them, so a JSON "12" in quotes stays text.
    if (json.IsString())
        return Text(json.AsString(), place);
    if (!json.IsArray() && !json.IsObject())
        return Scalar(json.Dump(), place);
    Node node = json.IsArray() ? List(place) : Map(place);
    if (json.IsArray())
        for (const Json& item : json.AsArray())
            node.Append(FromJson(item, place));
    else
        for (const auto& [name, member] : json.AsObject())
            node.Set(name, FromJson(member, place));
    return node;
}

bool Node::IsTruthy() const
{
    // Text counts by its length alone, so the text "false" is truthy, whereas the truth value
    // false has the number 0.
    return IsText() ? !text.empty() : number != 0 || !items.empty();
}

bool Node::AsBool() const
{
    if (!IsBool())
        FailExpecting("true or false");
    return number != 0;
}

int Node::AsInt() const
{
    if (!std::in_range<int>(AsInt64()))
        FailExpecting("a smaller number");
    // The range check above ensures that the double holds this value exactly.
    return static_cast<int>(number);
}

int64_t Node::AsInt64() const
{
    if (!IsInteger())
        FailExpecting("a whole number");
    // An Integer is made only from std::to_string or from a spelling that has already parsed as
    // int64_t, so there is always a value to dereference.
    return *ParseWhole<int64_t>(text);
}

double Node::AsDouble() const
{
    if (!IsNumber())
        FailExpecting("a number");
    return number;
}

const std::string& Node::AsText() const
{
    if (IsNull() || IsList() || IsMap())
        FailExpecting("text");
    return text;
}

const std::vector<Node>& Node::Items() const
{
    if (!IsNull() && !IsList() && !IsMap())
        FailExpecting("a list or a map");
    return items;
}

std::vector<Node>& Node::Items()
{
    // Runs the const overload for its kind check. For null it hands out the empty vector, and
    // adding to that directly would not change the kind as Set and Append do.
    std::as_const(*this).Items();
    return items;
}

const Node* Node::Find(std::string_view name) const
{
    // Anything but a map has no members, so a lookup in it finds nothing instead of failing.
    const auto found = IsMap() ? std::ranges::find(items, name, &Node::key) : items.end();
    return found == items.end() ? nullptr : &*found;
}

Node* Node::Find(std::string_view name)
{
    return const_cast<Node*>(std::as_const(*this).Find(name));
}

const Node& Node::operator[](std::string_view name) const
{
    // One shared null without a place, so chained reads such as node["a"]["b"] work when "a" is
    // missing.
    static const Node missing;
    const Node* member = Find(name);
    return member ? *member : missing;
}

const Node& Node::At(std::string_view name) const
{
    const Node* member = Find(name);
    if (!member)
        Fail(fmt::format("'{}' is missing", name));
    return *member;
}

void Node::AllowOnly(std::initializer_list<std::string_view> names) const
{
    if (!IsMap() && !IsNull())
        FailExpecting("a map");
    for (const Node& member : items)
    {
        // Fails at the member's own place, so that the message points to the line of the unknown
        // key.
        if (std::ranges::find(names, member.key) == names.end())
            member.Fail(fmt::format("unknown key '{}'; known are {}", member.key, fmt::join(names, ", ")));
    }
}

Node& Node::Set(std::string name, Node value)
{
    if (!IsMap() && !IsNull())
        FailExpecting("a map");
    kind = Kind::Map;
    // Looked up before the name is moved away. An existing member is replaced where it stands and
    // a new one goes to the end; adding may invalidate references to other members.
    Node* existing = Find(name);
    value.key = std::move(name);
    return existing ? *existing = std::move(value) : items.emplace_back(std::move(value));
}

Node& Node::Append(Node value)
{
    if (!IsList() && !IsNull())
        FailExpecting("a list");
    kind = Kind::List;
    // An item moved here from a map would otherwise keep its old key, which shows up in messages
    // and in comparisons.
    value.key.clear();
    return items.emplace_back(std::move(value));
}

std::optional<Node> Node::Take(std::string_view name)
{
    Node* member = Find(name);
    if (!member)
        return std::nullopt;
    Node taken = std::move(*member);
    // Later members move up, so pointers to them no longer refer to the same member.
    items.erase(items.begin() + (member - items.data()));
    return taken;
}

void Node::Assign(Node value)
{
    // The move below overwrites every field, so the key has to be carried over first.
    value.key = key;
    *this = std::move(value);
}

void Node::Fail(const std::string& message) const
{
    throw PackError(place, message);
}

void Node::FailExpecting(std::string_view expected) const
{
    // A member `size` holding "big" gives "size: expected a number, found 'big'".
    const std::string found = IsNull() ? "nothing" : IsList() ? "a list" : IsMap() ? "a map" : "'" + text + "'";
    Fail(fmt::format("{}expected {}, found {}", key.empty() ? "" : key + ": ", expected, found));
}

Json Node::ToJson() const
{
    if (IsList())
    {
        Json::Array array;
        for (const Node& item : items)
            array.push_back(item.ToJson());
        return array;
    }
    if (IsMap())
    {
        Json::Object object;
        for (const Node& member : items)
            object.emplace_back(member.key, member.ToJson());
        return object;
    }
    if (IsInteger())
        return std::in_range<int>(AsInt64()) ? Json(AsInt()) : Json(AsInt64());
    // Read from the spelling rather than from the double, so a calculated number is written with
    // its nine digits.
    if (IsNumber())
        return *ParseWhole<double>(text);
    return IsText() ? Json(text) : IsBool() ? Json(AsBool()) : Json();
}

bool Node::operator==(const Node& other) const
{
    // Integer 2 equals Number 2.0. Other values need the same kind, text and items, with members
    // in the same order; places are ignored.
    if (IsNumber() && other.IsNumber())
        return number == other.number;
    return kind == other.kind && text == other.text && items == other.items &&
           std::ranges::equal(items, other.items, {}, &Node::key, &Node::key);
}

} // namespace packer
