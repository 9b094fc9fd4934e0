/*
 * Fills the brace placeholders of a pattern with arguments and turns single values into text.
 * FormatList walks the pattern once, copies plain characters, halves doubled braces and passes the
 * inside of a placeholder to Fill. Fill picks the argument, has ToString render it and pads the
 * outcome. When Fill answers nothing, FormatList throws.
 */
#include "engine/core/Format.h"

#include "engine/core/Errors.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace engine
{
namespace
{
constexpr int MaxWidth = 1000;

/// The text of one placeholder, given without its braces; nothing when it is malformed or has no argument.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments,
                                const Culture& culture)
{
    // Only the first colon splits, so "0:HH:mm" gives the head "0" and the format "HH:mm", and a
    // comma inside the format is not taken for a width.
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::string_view format = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const size_t comma = head.find(',');
    const auto index = TryParseInt(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : TryParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -MaxWidth || *width > MaxWidth)
        return std::nullopt;

    const std::string text = arguments[*index].ToString(format, culture);
    // Width 5 puts three spaces before "ab", width -5 puts them after it; longer text is never
    // cut.
    const std::string padding(std::max(std::abs(*width) - Strings::Utf16Length(text), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}
} // namespace

std::string FormatArgument::ToString(std::string_view format, const Culture& culture) const
{
    return std::visit(
        [&]<class T>(const T& held) {
            // Flags, characters and enum names are held as text too, so a format has no effect on
            // them.
            if constexpr (std::same_as<T, std::string>)
                return held;
            else if constexpr (std::same_as<T, DateTime>)
                return held.ToString(format);
            else
                return FormatNumber(held, format, culture);
        },
        value);
}

std::string FormatList(const Culture& culture, std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at)
    {
        const char character = pattern[at];
        const bool isBrace = character == '{' || character == '}';
        // Tested before placeholders, so "{{0}}" yields "{0}" and fills nothing.
        const bool isEscape = isBrace && at + 1 < pattern.size() && pattern[at + 1] == character;
        if (!isBrace || isEscape)
        {
            result += character;
            at += isEscape ? 1 : 0;
            continue;
        }
        const size_t close = pattern.find('}', at);
        const bool isClosed = character == '{' && close != std::string_view::npos;
        const auto text = isClosed ? Fill(pattern.substr(at + 1, close - at - 1), arguments, culture) : std::nullopt;
        if (!text)
            throw FormatError(fmt::format("Cannot fill \"{}\" with {} argument(s)", pattern, arguments.size()));
        result += *text;
        at = close;
    }
    return result;
}
} // namespace engine
