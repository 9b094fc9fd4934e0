// Json's text form. The only place that includes the JSON library, which is slow to compile.
#include "engine/core/JsonText.h"
#include "engine/core/Errors.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <utility>

namespace engine
{
namespace
{

using Library = nlohmann::ordered_json;

// Builds a Json from the parser's events.
class Builder final : public nlohmann::json_sax<Library>
{
public:
    Json root;
    // Why the parse stopped; ParseText and the stream overload put it in their FormatError.
    std::string problem;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    // Picks the smallest integer kind that fits: 2147483647 becomes Int32 and 2147483648 becomes
    // Int64.
    bool number_integer(number_integer_t value) override
    {
        return std::in_range<int>(value) ? Put(static_cast<int>(value)) : Put(value);
    }
    // Values from 2^63 up fit no integer kind and become doubles, which may round them.
    bool number_unsigned(number_unsigned_t value) override
    {
        return std::in_range<std::int64_t>(value) ? number_integer(static_cast<std::int64_t>(value))
                                                  : Put(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object{}); }
    bool start_array(size_t) override { return Open(Json::Array{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // A repeated key keeps its first place and its last value.
    bool key(string_t& name) override
    {
        Level& level = open.back();
        Json::Object& members = level.container->AsObject();
        // The map holds indexes, not pointers, because a growing vector moves its members. For
        // {"a":1,"b":2,"a":3} the second "a" finds index 0, so its value replaces the 1. The name
        // is moved only after the map has its own copy.
        const auto [place, isNew] = level.places.try_emplace(name, members.size());
        if (isNew)
            members.emplace_back(std::move(name), nullptr);
        nextMember = &members[place->second].second;
        return true;
    }

    bool parse_error(size_t, const std::string&, const Library::exception& error) override
    {
        // The library's tag says nothing, and what it last read may be a secret.
        const std::string_view text = error.what();
        const size_t start = text.find("] ") + 2;
        // Without a "; last read" part the count is huge, and substr stops at the end of the text.
        problem = text.substr(start, text.find("; last read") - start);
        return false;
    }

private:
    // One container that is still being filled. Its pointer stays valid because the parent cannot
    // grow until this level is closed.
    struct Level
    {
        // Points into the parent container, or at root for the outermost level.
        Json* container;
        std::map<std::string, size_t> places;
    };

    // Where the next value goes: root at the outermost level, a new element in an array, or the
    // member that key() has just chosen.
    Json& NextSlot()
    {
        if (open.empty())
            return root;
        return open.back().container->IsArray() ? open.back().container->Append(nullptr) : *nextMember;
    }

    bool Put(Json value)
    {
        NextSlot() = std::move(value);
        return true;
    }

    bool Open(Json container)
    {
        // Exactly 128 containers may be open at once. The limit also bounds how deep ToLibrary and
        // WriteCompact recurse for a parsed value.
        if (open.size() >= Json::maxDepth)
        {
            problem = "nested too deeply";
            return false;
        }
        // The slot is found and filled before the push, while the parent is still the innermost
        // level.
        open.push_back({&(NextSlot() = std::move(container)), {}});
        return true;
    }

    bool Close()
    {
        open.pop_back();
        return true;
    }

    std::vector<Level> open;
    // Set by key() and used by the value that follows it, before the members can grow again.
    Json* nextMember = nullptr;
};

// Copies the whole tree into the library's type, for indented output and for the values that
// WriteCompact leaves to the library.
Library ToLibrary(const Json& json)
{
    switch (json.GetKind())
    {
    case Json::Kind::Bool:
        return json.AsBool();
    case Json::Kind::Int32:
    case Json::Kind::Int64:
        return json.AsInt64();
    case Json::Kind::Double:
        return json.AsDouble();
    case Json::Kind::String:
        return json.AsString();
    case Json::Kind::Binary:
        return json.AsBinary();
    case Json::Kind::Date:
        // Only the number is written, so a date that is dumped and parsed again comes back as an
        // integer.
        return json.AsDate().unixMilliseconds;
    case Json::Kind::Array:
    {
        Library array = Library::array();
        for (const Json& element : json.AsArray())
            array.push_back(ToLibrary(element));
        return array;
    }
    case Json::Kind::Object:
    {
        Library::object_t members;
        members.reserve(json.Size());
        // Appends without looking for an equal key, so building stays linear and keeps the order.
        for (const auto& [key, member] : json.AsObject())
            members.emplace_back(key, ToLibrary(member));
        return Library(std::move(members));
    }
    case Json::Kind::Null:
        break;
    }
    return nullptr;
}

std::string LibraryText(const Library& value)
{
    // Invalid UTF-8 is replaced rather than making the dump throw, and valid non-ASCII text stays
    // unescaped.
    return value.dump(-1, ' ', false, Library::error_handler_t::replace);
}

/// Printable ASCII but quotes and backslashes, which stands in the text as it is.
bool IsPlain(std::string_view text)
{
    // Bytes above 0x7f fail whether char is signed or not: as negative numbers they miss the lower
    // bound, otherwise the upper one.
    return std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
}

void WriteText(const std::string& text, std::string& out)
{
    if (!IsPlain(text))
    {
        // The library adds the quotes itself.
        out += LibraryText(text);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

void WriteInteger(std::int64_t number, std::string& out)
{
    // The longest value, -9223372036854775808, takes 20 characters; to_chars adds no terminator,
    // so its end pointer bounds the append.
    char digits[24];
    out.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
}

/// Compact text written straight from the value, as a reply is written for every request; it is the library's own
/// text, which numbers with a fraction, binary values and text to escape or not in plain ASCII are left to, each alone.
void WriteCompact(const Json& json, std::string& out)
{
    switch (json.GetKind())
    {
    case Json::Kind::Null:
        out += "null";
        return;
    case Json::Kind::Bool:
        out += json.AsBool() ? "true" : "false";
        return;
    case Json::Kind::Int32:
    case Json::Kind::Int64:
        return WriteInteger(json.AsInt64(), out);
    case Json::Kind::Date:
        return WriteInteger(json.AsDate().unixMilliseconds, out);
    case Json::Kind::String:
        return WriteText(json.AsString(), out);
    case Json::Kind::Array:
    {
        out += '[';
        for (bool first = true; const Json& element : json.AsArray())
        {
            // The exchange answers true only for the first element, so commas stand between
            // elements and an empty array gives "[]".
            if (!std::exchange(first, false))
                out += ',';
            WriteCompact(element, out);
        }
        out += ']';
        return;
    }
    case Json::Kind::Object:
    {
        out += '{';
        for (bool first = true; const auto& [key, member] : json.AsObject())
        {
            if (!std::exchange(first, false))
                out += ',';
            WriteText(key, out);
            out += ':';
            WriteCompact(member, out);
        }
        out += '}';
        return;
    }
    case Json::Kind::Double:
    case Json::Kind::Binary:
        // The library keeps a whole double recognisable: 7 is written as "7.0" and so parses as a
        // double again.
        out += LibraryText(ToLibrary(json));
        return;
    }
}

} // namespace

// Shared by both readers of text in memory. The size is checked before any parsing, and the limit
// is 67108864 bytes.
static Json ParseText(std::string_view text, std::string_view source, bool skipComments)
{
    if (text.size() > Json::maxTextSize)
        throw FormatError(fmt::format("{}: too large", source));
    Builder builder;
    // The true asks for strict parsing, so anything but space after the first value is an error.
    if (!Library::sax_parse(text, &builder, Library::input_format_t::json, true, skipComments))
        throw FormatError(fmt::format("{}: {}", source, builder.problem));
    // A member is not moved on return by itself; without the move the whole tree would be copied.
    return std::move(builder.root);
}

Json Json::Parse(std::string_view text, std::string_view source)
{
    return ParseText(text, source, false);
}

Json ParseJsonWithComments(std::string_view text, std::string_view source)
{
    return ParseText(text, source, true);
}

Json ParseJsonWithComments(std::istream& stream, std::string_view source)
{
    // Measures the rest of the stream by seeking to its end and back, so the stream must be
    // seekable.
    const std::istream::pos_type start = stream.tellg();
    if (stream.seekg(0, std::ios::end).tellg() - start > static_cast<std::streamoff>(Json::maxTextSize))
        throw FormatError(fmt::format("{}: too large", source));
    stream.seekg(start);
    Builder builder;
    if (!Library::sax_parse(stream, &builder, Library::input_format_t::json, true, true))
        throw FormatError(fmt::format("{}: {}", source, builder.problem));
    return std::move(builder.root);
}

std::string Json::Dump(int indent) const
{
    // Indent 0 still breaks lines, only without leading spaces; a negative one gives the compact
    // form.
    if (indent >= 0)
        return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
    std::string text;
    WriteCompact(*this, text);
    return text;
}

} // namespace engine
