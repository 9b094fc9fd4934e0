#include "game/services/JsonParseHelper.h"

#include "engine/core/Errors.h"

namespace glimmets::Quarb::JsonParseHelper
{

std::int64_t JsonDataToLong(const engine::Json& value)
{
    if (!value.IsInteger())
        throw engine::InvalidCastError("The JSON value is not an integer");
    return value.AsInt64();
}

std::int32_t JsonDataGetAsInt32(const engine::Json& value)
{
    return static_cast<std::int32_t>(JsonDataToLong(value));
}

OptionalText JsonDataGetStringSafe(const engine::Json& value)
{
    return value.IsString() ? OptionalText(value.AsString()) : std::nullopt;
}

} // namespace glimmets::Quarb::JsonParseHelper
