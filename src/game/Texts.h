// Texts as servers and SDKs exchange them, where an absent text is not an empty one and order is kept.
#pragma once

#include "engine/core/OrderedMap.h"

#include <optional>
#include <string>

namespace glimmets
{

using OptionalText = std::optional<std::string>;
using TextMap = engine::OrderedMap<std::string, std::string>;

} // namespace glimmets
