// Reading JSON that people write by hand.
#pragma once

#include "engine/core/Json.h"

namespace engine
{
/// As Json::Parse, but skips line and block comments.
Json ParseJsonWithComments(std::string_view text, std::string_view source = "JSON text");
} // namespace engine
