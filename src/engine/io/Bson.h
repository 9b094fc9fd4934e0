// BSON documents to and from Json values. Key order, integer widths, binary data and dates are all kept.
#pragma once

#include "engine/core/Json.h"
#include "engine/io/Bytes.h"

#include <functional>
#include <optional>
#include <span>

namespace engine::Bson
{

constexpr std::size_t MaxSize = 16 * 1024 * 1024;
constexpr int MaxDepth = 64;

// The document must be an object; anything else is an ArgumentError.
std::string Encode(const Json& document);

// Throws FormatError on data that is malformed, too large or too deep, or that holds an element Json has no kind for.
Json Decode(std::string_view data);

// The same, but leaves out the top-level members named whose values are arrays: a request's long lists can then be
// read in place with `ForEachEntry` rather than built into a tree of thousands of values first.
Json Decode(std::string_view data, std::span<const std::string_view> leftOut);

// A top-level string member, read in place; empty when it is absent or no string. Throws as `Decode` does on a
// document whose length does not match its data.
std::string_view FindString(std::string_view data, std::string_view key);

// One member of a list's entry, read in place: integers as `integer`, strings and plain binary data as `bytes`.
struct Field
{
    std::string_view key;
    Json::Kind kind = Json::Kind::Null;
    std::int64_t integer = 0;
    std::string_view bytes;
};

// The number of entries of the top-level array member `key`, from their headers alone: 0 when there is no such
// member, nullopt when it is no array or holds anything but documents. Throws as `Decode` does on malformed data.
std::optional<std::size_t> CountEntries(std::string_view data, std::string_view key);

// Passes each entry of the top-level array member `key`, which `CountEntries` has found to hold documents, to
// `each`: its members read into `fields`, in their order, and its own bytes, which `Decode` reads whole. The members
// are read only when each is an integer, a string or plain binary data and `fields` holds them all; else none are.
void ForEachEntry(std::string_view data, std::string_view key, std::span<Field> fields,
                  const std::function<void(std::span<const Field> read, std::string_view entry)>& each);

} // namespace engine::Bson
