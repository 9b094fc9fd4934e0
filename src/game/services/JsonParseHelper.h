// Readers of single JSON values, for the records of the login reply.
#pragma once

#include "engine/core/Json.h"
#include "game/Texts.h"

namespace glimmets::Quarb::JsonParseHelper
{

// Anything but an integer is an InvalidCastError.
std::int64_t JsonDataToLong(const engine::Json& value);
// Keeps the low 32 bits of a larger integer.
std::int32_t JsonDataGetAsInt32(const engine::Json& value);
// No text for anything but a string; never throws.
OptionalText JsonDataGetStringSafe(const engine::Json& value);

} // namespace glimmets::Quarb::JsonParseHelper
