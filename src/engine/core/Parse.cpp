/*
 * Reads numbers and booleans from text. Read does the number work and answers an error code, which
 * ParseNumber turns into exceptions and TryParseNumber into nothing. Booleans go the other way
 * round: ParseBool is built on TryParseBool.
 */
#include "engine/core/Parse.h"

#include "engine/core/Errors.h"
#include "engine/core/Strings.h"

#include <charconv>

namespace engine
{
namespace
{
template <class T>
std::errc Read(std::string_view text, T& value)
{
    std::string number = Strings::Trim(text);
    // std::from_chars refuses a leading plus, so it is removed. "+-5" keeps its plus and fails.
    if (number.starts_with('+') && !number.starts_with("+-"))
        number.erase(0, 1);
    // Commas go only from the part before the point or exponent: "1,234.5" reads as 1234.5, while
    // "1.2,3" keeps its comma and fails. So does ",5".
    if (std::floating_point<T> && !number.starts_with(','))
    {
        const auto point = std::ranges::find_first_of(number, std::string_view(".eE"));
        number.erase(std::remove(number.begin(), point, ','), point);
    }
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // Stopping early means junk after the number, which outranks a range error. Empty text stops
    // at its end with invalid_argument already set.
    return stop == end ? error : std::errc::invalid_argument;
}

template <class T>
std::optional<T> TryParseNumber(std::string_view text)
{
    T value{};
    return Read(text, value) == std::errc{} ? std::optional(value) : std::nullopt;
}

template <class T>
T ParseNumber(std::string_view text)
{
    T value{};
    const std::errc error = Read(text, value);
    if (error == std::errc::result_out_of_range)
        throw OutOfRangeError(fmt::format("The number '{}' is out of range", text));
    if (error != std::errc{})
        throw FormatError(fmt::format("'{}' is not {}", text, std::integral<T> ? "a whole number" : "a number"));
    return value;
}
} // namespace

int ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

int64_t ParseLong(std::string_view text)
{
    return ParseNumber<int64_t>(text);
}

float ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

double ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

bool ParseBool(std::string_view text)
{
    if (const auto value = TryParseBool(text))
        return *value;
    throw FormatError(fmt::format("'{}' is neither true nor false", text));
}

std::optional<int> TryParseInt(std::string_view text)
{
    return TryParseNumber<int>(text);
}

std::optional<float> TryParseFloat(std::string_view text)
{
    return TryParseNumber<float>(text);
}

std::optional<bool> TryParseBool(std::string_view text)
{
    const std::string word = Strings::ToLower(Strings::Trim(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}
} // namespace engine
