// The JSON texts in which lists and maps cross to the native SDK. No list or map gives no text.
#pragma once

#include "game/Texts.h"

#include <vector>

namespace engine
{
class Json;
}

namespace glimmets::TarnwickUtilities
{

using OptionalList = std::optional<std::vector<std::string>>;
using OptionalMap = std::optional<TextMap>;

OptionalText ConvertArrayOfStringsToJsonString(const OptionalList& items);
OptionalText ConvertDictionaryOfStringsToJsonString(const OptionalMap& map);
// Indented.
std::string ConvertObjectToJsonString(const engine::Json& record);

} // namespace glimmets::TarnwickUtilities
