/*
 * Holds the functions and operators that expressions can use. CallFunction looks a name up in one
 * table and checks the number of arguments before the call, so the entries can index them without
 * checks of their own. ApplyOperator picks a helper by the symbol and by the kinds of the
 * operands. Results are given the place of the expression, so that later errors point there.
 */
#include "packer/source/Functions.h"

#include <numbers>

namespace packer
{
namespace
{

using Arguments = std::vector<Node>;

struct Function
{
    size_t argumentCount;
    Node (*call)(const Arguments&);
};

constexpr double radiansPerDegree = std::numbers::pi / 180;
// The largest allowed distance between the two ends; as both are included, a range has at most
// 100001 items.
constexpr int64_t longestRange = 100000;

// The cast cuts off any fraction, so callers round in the direction they want first.
Node Whole(double value)
{
    return Node::Integer(static_cast<int64_t>(value));
}

// Changes at most `count` leading bytes: 1 for `capital`, and npos, which the text's size then
// limits, for the whole text.
Node ChangeCase(const Node& value, int (*change)(int), size_t count)
{
    std::string text = value.AsText();
    for (size_t i = 0; i < std::min(count, text.size()); ++i)
        text[i] = static_cast<char>(change(static_cast<unsigned char>(text[i])));
    return Node::Text(text);
}

Node Join(const Arguments& arguments)
{
    std::string text;
    // Comparing addresses finds the first item even if a later one has an equal value. Every other
    // item is preceded by the separator.
    for (const Node& item : arguments[0].Items())
        text += (&item == &arguments[0].Items().front() ? "" : arguments[1].AsText()) + item.AsText();
    return Node::Text(text);
}

Node Keys(const Arguments& arguments)
{
    Node keys = Node::List();
    for (const Node& member : arguments[0].Items())
        keys.Append(Node::Text(member.Key()));
    return keys;
}

/// Blends two "#RRGGBB" colours.
Node Mix(const Arguments& arguments)
{
    const auto channel = [](const Node& colour, size_t index) {
        const std::string& text = colour.AsText();
        // The length is checked first, so the pairs at 1, 3 and 5 can be cut out below. Digits
        // beyond the sixth are accepted but ignored.
        if (text.size() < 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
            colour.Fail(fmt::format("'{}' is not a colour", text));
        return static_cast<double>(std::stoi(text.substr(1 + 2 * index, 2), nullptr, 16));
    };
    // A share of 0 gives the first colour and 1 the second; values outside are limited to these.
    // Half way between #000000 and #FFFFFF each channel is 127.5, which rounds to 128 and gives
    // #808080.
    const double share = std::clamp(arguments[2].AsDouble(), 0.0, 1.0);
    std::string text = "#";
    for (size_t i = 0; i < 3; ++i)
        text +=
            fmt::format("{:02X}", std::lround(std::lerp(channel(arguments[0], i), channel(arguments[1], i), share)));
    return Node::Text(text);
}

// Each entry states its exact number of arguments. Angles are in degrees, `min` and `max` return
// the first argument on a tie, and `pad` fills with zeros, so pad(7, 3) is 007.
const std::map<std::string_view, Function> functions = {
    {"round", {1, [](const Arguments& a) { return Whole(std::round(a[0].AsDouble())); }}},
    {"floor", {1, [](const Arguments& a) { return Whole(std::floor(a[0].AsDouble())); }}},
    {"ceil", {1, [](const Arguments& a) { return Whole(std::ceil(a[0].AsDouble())); }}},
    {"abs", {1, [](const Arguments& a) { return Node::Number(std::abs(a[0].AsDouble())); }}},
    {"sqrt", {1, [](const Arguments& a) { return Node::Number(std::sqrt(a[0].AsDouble())); }}},
    {"sin", {1, [](const Arguments& a) { return Node::Number(std::sin(a[0].AsDouble() * radiansPerDegree)); }}},
    {"cos", {1, [](const Arguments& a) { return Node::Number(std::cos(a[0].AsDouble() * radiansPerDegree)); }}},
    {"pow", {2, [](const Arguments& a) { return Node::Number(std::pow(a[0].AsDouble(), a[1].AsDouble())); }}},
    {"min", {2, [](const Arguments& a) { return a[0].AsDouble() <= a[1].AsDouble() ? a[0] : a[1]; }}},
    {"max", {2, [](const Arguments& a) { return a[0].AsDouble() >= a[1].AsDouble() ? a[0] : a[1]; }}},
    {"upper", {1, [](const Arguments& a) { return ChangeCase(a[0], ::toupper, std::string::npos); }}},
    {"lower", {1, [](const Arguments& a) { return ChangeCase(a[0], ::tolower, std::string::npos); }}},
    {"capital", {1, [](const Arguments& a) { return ChangeCase(a[0], ::toupper, 1); }}},
    {"text", {1, [](const Arguments& a) { return Node::Text(a[0].AsText()); }}},
    {"pad", {2, [](const Arguments& a) { return Node::Text(fmt::format("{:0{}}", a[0].AsInt(), a[1].AsInt())); }}},
    {"count", {1, [](const Arguments& a) { return Whole(static_cast<double>(a[0].Items().size())); }}},
    {"join", {2, Join}},
    {"keys", {1, Keys}},
    {"mix", {3, Mix}},
};

Node Range(const Node& first, const Node& last)
{
    // Tested before the loop, so an overlong range fails before any item is made.
    if (last.AsInt64() - first.AsInt64() > longestRange)
        last.Fail("the range is too long");
    Node range = Node::List();
    // Both ends are included, and a first value above the last gives an empty list.
    for (int64_t value = first.AsInt64(); value <= last.AsInt64(); ++value)
        range.Append(Node::Integer(value, first.Where()));
    return range;
}

// The left side decides: a list is copied and extended by the right side's items, anything else is
// joined as text, so 'level ' + 3 is 'level 3'.
Node Concatenate(Node left, const Node& right)
{
    if (!left.IsList())
        return Node::Text(left.AsText() + right.AsText());
    for (const Node& item : right.Items())
        left.Append(item);
    return left;
}

bool Contains(const Node& collection, const Node& value)
{
    // A map is searched by its keys, a list by comparing its items.
    if (collection.IsMap())
        return collection.Has(value.AsText());
    return std::ranges::find(collection.Items(), value) != collection.Items().end();
}

Node Calculate(std::string_view symbol, const Node& left, const Node& right)
{
    const double a = left.AsDouble();
    const double b = right.AsDouble();
    // Looking at the first character is enough to recognise a comparison, since `==` and `!=` are
    // dealt with before this is called.
    if (symbol[0] == '<')
        return Node::Bool(symbol == "<" ? a < b : a <= b);
    if (symbol[0] == '>')
        return Node::Bool(symbol == ">" ? a > b : a >= b);
    if ((symbol == "/" || symbol == "%") && b == 0)
        right.Fail("division by zero");
    if (symbol == "/")
        return Node::Number(a / b);
    // Rounding down gives the remainder the sign of the divisor: -1 % 3 is -1 - 3 * -1 = 2. This
    // suits indices that wrap around.
    if (symbol == "%")
        return Node::Number(a - b * std::floor(a / b));
    return Node::Number(symbol == "+" ? a + b : symbol == "-" ? a - b : a * b);
}

Node Placed(Node node, const Place& place)
{
    node.SetWhere(place);
    return node;
}

} // namespace

Node CallFunction(std::string_view name, const std::vector<Node>& arguments, const Place& place)
{
    const auto found = functions.find(name);
    if (found == functions.end())
        throw PackError(place, fmt::format("unknown function '{}'", name));
    // The count must match exactly; there are no optional arguments.
    if (arguments.size() != found->second.argumentCount)
        throw PackError(place, fmt::format("'{}' takes {} arguments", name, found->second.argumentCount));
    return Placed(found->second.call(arguments), place);
}

Node ApplyOperator(std::string_view symbol, const Node& left, const Node& right, const Place& place)
{
    // Equality comes first because it works on any kind of value, while Calculate reads both sides
    // as numbers.
    if (symbol == "==" || symbol == "!=")
        return Node::Bool((left == right) == (symbol == "=="), place);
    if (symbol == "in")
        return Node::Bool(Contains(right, left), place);
    if (symbol == "..")
        return Placed(Range(left, right), place);
    // Only two numbers are added; every other pair is concatenated.
    if (symbol == "+" && !(left.IsNumber() && right.IsNumber()))
        return Placed(Concatenate(left, right), place);
    return Placed(Calculate(symbol, left, right), place);
}

} // namespace packer
