// Strict parses of data, in the invariant culture. White space around the value is allowed; any other junk throws
// FormatError, and a number too large for its type throws OutOfRangeError. The Try forms answer nothing instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine
{
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
/// Also accepts group separators before the point, an exponent, "NaN" and "Infinity".
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
bool ParseBool(std::string_view text);

std::optional<int> TryParseInt(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);
} // namespace engine
