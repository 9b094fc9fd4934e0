/*
 * Turns optional lists and maps of strings, and whole JSON records, into text through
 * engine::Json.
 */
#include "game/publisher/sdk/TarnwickUtilities.h"

#include "engine/core/Json.h"

namespace glimmets::TarnwickUtilities
{

using engine::Json;

OptionalText ConvertArrayOfStringsToJsonString(const OptionalList& items)
{
    // An empty list differs from no list: it gives the text of an empty JSON array.
    return items ? OptionalText(Json(Json::Array(items->begin(), items->end())).Dump()) : std::nullopt;
}

OptionalText ConvertDictionaryOfStringsToJsonString(const OptionalMap& map)
{
    // Likewise an empty map still gives the text of an empty object.
    return map ? OptionalText(Json(Json::Object(map->begin(), map->end())).Dump()) : std::nullopt;
}

std::string ConvertObjectToJsonString(const Json& record)
{
    return record.Dump(2);
}

} // namespace glimmets::TarnwickUtilities
