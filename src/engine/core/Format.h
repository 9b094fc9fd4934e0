// Composite formatting, for patterns that come from data: Format("{0} of {1,3:N0}", name, count). A placeholder is
// {index[,width][:format]}; "{{" and "}}" are braces. Number formats: NumberFormat.h; date formats: DateTime.h.
#pragma once

#include "engine/core/Culture.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"

#include <array>
#include <optional>
#include <span>
#include <variant>

namespace engine
{
/// One value to format: a number, a flag ("True"), text, a date, a named enum, anything with ToString(), or an
/// optional of those (empty text when absent).
class FormatArgument
{
public:
    template <class T>
    FormatArgument(const T& argument)
    {
        if constexpr (std::same_as<T, bool>)
            value = std::string(argument ? "True" : "False");
        else if constexpr (std::same_as<T, char>)
            value = std::string(1, argument);
        else if constexpr (std::integral<T>)
            value = static_cast<int64_t>(argument);
        else if constexpr (std::floating_point<T> || std::same_as<T, DateTime>)
            value = argument;
        else if constexpr (std::is_enum_v<T>)
            value = std::string(EnumName(argument));
        else if constexpr (std::convertible_to<T, std::string_view>)
            value = std::string(argument);
        else
            value = std::string(argument.ToString());
    }

    template <class T>
    FormatArgument(const std::optional<T>& argument)
    {
        if (argument)
            value = FormatArgument(*argument).value;
    }

    std::string ToString(std::string_view format, const Culture& culture) const;

private:
    std::variant<std::string, int64_t, float, double, DateTime> value;
};

/// Throws FormatError for a malformed pattern or a placeholder without an argument.
std::string FormatList(const Culture& culture, std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... args)
{
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return FormatList(culture, pattern, arguments);
}

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    return Format(Culture::Invariant(), pattern, args...);
}

/// One value as text: ToText(1.5f) is "1.5", ToText(1234, "N0") is "1,234".
inline std::string ToText(const FormatArgument& value, std::string_view format = {},
                          const Culture& culture = Culture::Invariant())
{
    return value.ToString(format, culture);
}
} // namespace engine
