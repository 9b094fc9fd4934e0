// Reading JSON that people write by hand.
#pragma once

#include "engine/core/Json.h"

#include <iosfwd>

namespace engine
{
/// As Json::Parse, but skips line and block comments.
Json ParseJsonWithComments(std::string_view text, std::string_view source = "JSON text");
/// The same, read from the stream's position to its end, without holding the whole text.
Json ParseJsonWithComments(std::istream& stream, std::string_view source = "JSON text");
} // namespace engine
