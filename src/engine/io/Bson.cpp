/*
 * Converts between Json and BSON bytes through libbson, and reads parts of a document without
 * decoding all of it. Encode builds one Document for each container; Decode recurses between
 * ReadContainer and ReadValue. FindString, CountEntries and ForEachEntry walk the top-level
 * members instead, and ForEachEntry passes the entries of an array to ReadFields, which parses
 * small documents by hand. The texts and fields they give are views into the caller's data, which
 * has to outlive them.
 */
#include "engine/io/Bson.h"

#include "engine/core/Errors.h"

#include <bson/bson.h>

#include <algorithm>
#include <cstring>

namespace engine::Bson
{
namespace
{

// Builds one BSON container from a Json array or object. A nested container is a Document of its
// own, whose bytes the library copies into the parent, so the temporary may go at the end of the
// statement. The innermost Document throws first and names only its own member: a failure at b in
// {a: {b: ...}} reports b.
class Document
{
public:
    explicit Document(const Json& container)
    {
        // BSON stores an array as a document with the keys "0", "1", "2" and so on.
        if (container.IsArray())
            for (std::size_t index = 0; index < container.Size(); ++index)
                Add(std::to_string(index), container.At(index));
        else
            for (const auto& [key, value] : container.AsObject())
                Add(key, value);
    }

    std::string Bytes() const { return std::string(AsText({bson_get_data(bson.get()), bson->len})); }

private:
    void Add(const std::string& key, const Json& value)
    {
        if (!TryAdd(key.c_str(), static_cast<int>(key.size()), value))
            throw ArgumentError(fmt::format("The member '{}' cannot be written as BSON", key));
    }

    bool TryAdd(const char* key, int keyLength, const Json& value)
    {
        bson_t* const to = bson.get();
        switch (value.GetKind())
        {
        case Json::Kind::Null:
            return bson_append_null(to, key, keyLength);
        case Json::Kind::Bool:
            return bson_append_bool(to, key, keyLength, value.AsBool());
        case Json::Kind::Int32:
            return bson_append_int32(to, key, keyLength, value.AsInt());
        case Json::Kind::Int64:
            return bson_append_int64(to, key, keyLength, value.AsInt64());
        case Json::Kind::Double:
            return bson_append_double(to, key, keyLength, value.AsDouble());
        case Json::Kind::String:
            return bson_append_utf8(to, key, keyLength, value.AsString().data(),
                                    static_cast<int>(value.AsString().size()));
        case Json::Kind::Array:
            return bson_append_array(to, key, keyLength, Document(value).bson.get());
        case Json::Kind::Object:
            return bson_append_document(to, key, keyLength, Document(value).bson.get());
        case Json::Kind::Binary:
            return TryAddBinary(key, keyLength, value.AsBinary());
        case Json::Kind::Date:
            return bson_append_date_time(to, key, keyLength, value.AsDate().unixMilliseconds);
        }
        return false;
    }

    bool TryAddBinary(const char* key, int keyLength, ByteView bytes)
    {
        // The library refuses a null pointer even for no bytes.
        const std::uint8_t none = 0;
        bson_t* const to = bson.get();
        return bson_append_binary(to, key, keyLength, BSON_SUBTYPE_BINARY, bytes.empty() ? &none : bytes.data(),
                                  static_cast<std::uint32_t>(bytes.size()));
    }

    std::unique_ptr<bson_t, decltype(&bson_destroy)> bson{bson_new(), bson_destroy};
};

[[noreturn]] void Malformed(std::string_view cause)
{
    throw FormatError(fmt::format("Malformed BSON: {}", cause));
}

Json ReadContainer(ByteView bytes, bool isArray, int depth, std::span<const std::string_view> leftOut = {});

// Copies the element's data, so the Json does not depend on the input. `depth` is that of the
// container holding the element; a nested one is read at depth + 1.
Json ReadValue(const bson_value_t& element, int depth)
{
    const auto& value = element.value;
    switch (element.value_type)
    {
    case BSON_TYPE_NULL:
        return nullptr;
    case BSON_TYPE_BOOL:
        return value.v_bool;
    case BSON_TYPE_INT32:
        return value.v_int32;
    case BSON_TYPE_INT64:
        return value.v_int64;
    case BSON_TYPE_DOUBLE:
        return value.v_double;
    case BSON_TYPE_UTF8:
        return std::string(value.v_utf8.str, value.v_utf8.len);
    case BSON_TYPE_BINARY:
        return Json::Binary(value.v_binary.data, value.v_binary.data + value.v_binary.data_len);
    case BSON_TYPE_DATE_TIME:
        return Json::Date{value.v_datetime};
    case BSON_TYPE_ARRAY:
    case BSON_TYPE_DOCUMENT:
        return ReadContainer({value.v_doc.data, value.v_doc.data_len}, element.value_type == BSON_TYPE_ARRAY,
                             depth + 1);
    default:
        Malformed(fmt::format("an element of the unsupported type {}", static_cast<int>(element.value_type)));
    }
}

// Applies to arrays only: a member with a listed name but of another kind is still read.
bool IsLeftOut(const bson_iter_t& element, std::span<const std::string_view> leftOut)
{
    if (leftOut.empty() || bson_iter_type(&element) != BSON_TYPE_ARRAY)
        return false;
    const std::string_view key(bson_iter_key(&element), bson_iter_key_len(&element));
    return std::find(leftOut.begin(), leftOut.end(), key) != leftOut.end();
}

// Decode starts at depth 1, so in {a: [1]} the array is read at depth 2; the limit bounds the
// recursion on the stack. ReadValue does not hand `leftOut` on, so it applies to the top level
// only.
Json ReadContainer(ByteView bytes, bool isArray, int depth, std::span<const std::string_view> leftOut)
{
    if (depth > MaxDepth)
        Malformed("it is nested too deeply");
    bson_t document;
    bson_iter_t element;
    if (bytes.empty() || !bson_init_static(&document, bytes.data(), bytes.size()) ||
        !bson_iter_init(&element, &document))
        Malformed("a document's length does not match its data");

    // The elements are counted first, so that a container is allocated once: a save of thousands of small
    // documents otherwise spends most of its decoding growing and moving them.
    bson_iter_t counter = element;
    size_t count = 0;
    while (bson_iter_next(&counter))
        ++count;
    // The count walks the whole container, so a broken element is found here, before any is
    // converted. It used a copy of the iterator, and `element` still stands before the first one.
    if (counter.err_off != 0)
        Malformed(fmt::format("a broken element at byte {}", counter.err_off));

    if (isArray)
    {
        Json::Array elements;
        elements.reserve(count);
        while (bson_iter_next(&element))
            elements.push_back(ReadValue(Require(bson_iter_value(&element), "BSON value"), depth));
        return elements;
    }
    Json::Object members;
    members.reserve(count);
    while (bson_iter_next(&element))
    {
        if (!IsLeftOut(element, leftOut))
            members.emplace_back(std::string(bson_iter_key(&element), bson_iter_key_len(&element)),
                                 ReadValue(Require(bson_iter_value(&element), "BSON value"), depth));
    }
    return members;
}

/// An iterator over the top-level document, checked as `Decode` checks it.
bson_iter_t TopLevel(std::string_view data, bson_t& document)
{
    if (data.size() > MaxSize)
        Malformed("it is too large");
    const ByteView bytes = AsBytes(data);
    bson_iter_t element;
    if (bytes.empty() || !bson_init_static(&document, bytes.data(), bytes.size()) ||
        !bson_iter_init(&element, &document))
        Malformed("a document's length does not match its data");
    return element;
}

/// Points `entries` at the elements of the top-level array member, when there is one; `found` tells whether there is
/// a member by that name at all.
bool ListOf(std::string_view data, std::string_view key, bool& found, bson_iter_t& entries)
{
    found = false;
    bson_t document;
    bson_iter_t element = TopLevel(data, document);
    while (bson_iter_next(&element))
    {
        if (std::string_view(bson_iter_key(&element), bson_iter_key_len(&element)) != key)
            continue;
        found = true;
        // The first member of that name decides. `entries` points into `data` and not into the
        // local `document`, so it stays usable after the return.
        return bson_iter_type(&element) == BSON_TYPE_ARRAY && bson_iter_recurse(&element, &entries);
    }
    if (element.err_off != 0)
        Malformed(fmt::format("a broken element at byte {}", element.err_off));
    return false;
}

std::int32_t ReadInt32(const char* at)
{
    std::uint32_t value = 0;
    std::memcpy(&value, at, 4);
    return static_cast<std::int32_t>(BSON_UINT32_FROM_LE(value));
}

/// Reads a small document's members, when each is an integer, a string or plain binary data, into `fields`; the
/// number read, or nullopt for anything else (another kind, more members than `fields` holds, a length that does not
/// match), which `Decode` then reads, or refuses, whole. Read straight from the bytes: a save's thousands of entries
/// otherwise spend most of their time in the general iterator.
std::optional<std::size_t> ReadFields(std::string_view entry, std::span<Field> fields)
{
    // A document is a 32-bit length that counts itself, then the elements, then a closing zero, so
    // an empty one has 5 bytes. {a: 7} with an Int32 has 12: 4 for the length, 1 for the type, 2
    // for the key, 4 for the value and 1 for the end. There `at` runs from 4 to `end` = 11.
    if (entry.size() < 5 || ReadInt32(entry.data()) != static_cast<std::int32_t>(entry.size()) || entry.back() != 0)
        return std::nullopt;
    std::size_t at = 4;
    const std::size_t end = entry.size() - 1;
    std::size_t read = 0;
    while (at < end)
    {
        if (read == fields.size())
            return std::nullopt;
        const char type = entry[at++];
        const std::size_t keyEnd = entry.find('\0', at);
        // The document's closing zero at `end` cannot serve as the end of a key. This also keeps
        // `left` from wrapping below zero.
        if (keyEnd == std::string_view::npos || keyEnd >= end)
            return std::nullopt;
        Field& field = fields[read++];
        // The caller passes the same fields for one entry after another, so each is reset and
        // keeps nothing of the last entry.
        field = {.key = entry.substr(at, keyEnd - at)};
        at = keyEnd + 1;
        const std::size_t left = end - at;
        switch (type)
        {
        case BSON_TYPE_INT32:
            if (left < 4)
                return std::nullopt;
            field.kind = Json::Kind::Int32;
            field.integer = ReadInt32(entry.data() + at);
            at += 4;
            break;
        case BSON_TYPE_INT64:
        {
            if (left < 8)
                return std::nullopt;
            std::uint64_t value = 0;
            std::memcpy(&value, entry.data() + at, 8);
            field.kind = Json::Kind::Int64;
            field.integer = static_cast<std::int64_t>(BSON_UINT64_FROM_LE(value));
            at += 8;
            break;
        }
        case BSON_TYPE_UTF8:
        {
            if (left < 4)
                return std::nullopt;
            const std::int32_t length = ReadInt32(entry.data() + at);
            // The stored length includes the final zero: "hi" has 3, gives a view of 2 bytes and
            // takes 4 + 3 in all. It is compared with what is left before it is used, so a large
            // one cannot reach past the entry.
            if (length < 1 || std::size_t(length) > left - 4 || entry[at + 4 + length - 1] != 0)
                return std::nullopt;
            field.kind = Json::Kind::String;
            field.bytes = entry.substr(at + 4, length - 1);
            at += 4 + length;
            break;
        }
        case BSON_TYPE_BINARY:
        {
            if (left < 5)
                return std::nullopt;
            const std::int32_t length = ReadInt32(entry.data() + at);
            // This length counts neither itself nor the subtype byte that follows it, hence the 5
            // bytes ahead of the data.
            if (length < 0 || std::size_t(length) > left - 5 || entry[at + 4] != BSON_SUBTYPE_BINARY)
                return std::nullopt;
            field.kind = Json::Kind::Binary;
            field.bytes = entry.substr(at + 5, length);
            at += 5 + length;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    if (at != end)
        return std::nullopt;
    return read;
}

} // namespace

std::string Encode(const Json& document)
{
    // Decode reads the top level as an object, so an array written here would come back as one
    // with the keys "0", "1" and so on.
    if (!document.IsObject())
        throw ArgumentError("A BSON document must be an object");
    return Document(document).Bytes();
}

Json Decode(std::string_view data)
{
    if (data.size() > MaxSize)
        Malformed("it is too large");
    return ReadContainer(AsBytes(data), false, 1);
}

// The arrays left out leave no trace in the result; CountEntries and ForEachEntry can read them
// from the same data.
Json Decode(std::string_view data, std::span<const std::string_view> leftOut)
{
    if (data.size() > MaxSize)
        Malformed("it is too large");
    return ReadContainer(AsBytes(data), false, 1, leftOut);
}

// A missing member, one of another kind and an empty string all give an empty view.
std::string_view FindString(std::string_view data, std::string_view key)
{
    bson_t document;
    bson_iter_t element = TopLevel(data, document);
    while (bson_iter_next(&element))
    {
        if (std::string_view(bson_iter_key(&element), bson_iter_key_len(&element)) != key)
            continue;
        if (bson_iter_type(&element) != BSON_TYPE_UTF8)
            return {};
        std::uint32_t length = 0;
        const char* text = bson_iter_utf8(&element, &length);
        return {text, length};
    }
    return {};
}

// A missing member counts as 0, while nullopt means that it is there but is not an array of
// documents: [{}, {}] gives 2, [{}, 3] gives nullopt.
std::optional<std::size_t> CountEntries(std::string_view data, std::string_view key)
{
    bool found = false;
    bson_iter_t entries;
    if (!ListOf(data, key, found, entries))
        return found ? std::nullopt : std::optional<std::size_t>(0);
    std::size_t count = 0;
    while (bson_iter_next(&entries))
    {
        if (bson_iter_type(&entries) != BSON_TYPE_DOCUMENT)
            return std::nullopt;
        ++count;
    }
    if (entries.err_off != 0)
        Malformed(fmt::format("a broken element at byte {}", entries.err_off));
    return count;
}

void ForEachEntry(std::string_view data, std::string_view key, std::span<Field> fields,
                  const std::function<void(std::span<const Field> read, std::string_view entry)>& each)
{
    bool found = false;
    bson_iter_t entries;
    // Without such a member, or when it is not an array, `each` is not called.
    if (!ListOf(data, key, found, entries))
        return;
    while (bson_iter_next(&entries))
    {
        std::uint32_t length = 0;
        const std::uint8_t* bytes = nullptr;
        // For an entry that is not a document the library leaves a null pointer and a length of 0,
        // so `each` gets no fields and an empty `entry`.
        bson_iter_document(&entries, &length, &bytes);
        const std::string_view entry = AsText({bytes, length});
        const std::optional<std::size_t> read = bytes ? ReadFields(entry, fields) : std::nullopt;
        // No fields means that ReadFields declined the entry or that it has no members; `entry`
        // tells which. The next entry overwrites the fields, so `each` has to copy what it wants
        // to keep.
        each(fields.first(read.value_or(0)), entry);
    }
}

} // namespace engine::Bson
