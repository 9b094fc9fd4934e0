// BSON documents to and from Json values. Key order, integer widths, binary data and dates are all kept.
#pragma once

#include "engine/core/Json.h"
#include "engine/io/Bytes.h"

namespace engine::Bson
{

constexpr std::size_t MaxSize = 16 * 1024 * 1024;
constexpr int MaxDepth = 64;

// The document must be an object; anything else is an ArgumentError.
std::string Encode(const Json& document);

// Throws FormatError on data that is malformed, too large or too deep, or that holds an element Json has no kind for.
Json Decode(std::string_view data);

} // namespace engine::Bson
