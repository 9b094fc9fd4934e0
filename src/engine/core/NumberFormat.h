// Numbers as text. A format is empty or "G" (the shortest form, 7 digits for a float and 15 for a double), a letter
// with a precision ("N0", "F4", "D2", "P1", "X2", "R"), or a picture ("00", "0.##", "#,0", "0%"). Halves round away
// from zero.
#pragma once

#include "engine/core/Culture.h"

#include <cstdint>

namespace engine
{
std::string FormatNumber(int64_t value, std::string_view format, const Culture& culture);
std::string FormatNumber(float value, std::string_view format, const Culture& culture);
std::string FormatNumber(double value, std::string_view format, const Culture& culture);
} // namespace engine
