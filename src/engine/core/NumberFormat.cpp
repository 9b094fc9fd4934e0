/*
 * Turns integers and reals into text. A value first becomes a Decimal, and rounding and layout
 * work on its digits. ReadStandard tries the format as a letter with a precision; what it declines
 * goes to ReadPicture. Both routes lead to a Layout that Write spells out with the culture's
 * separators. FormatReal must answer NaN and the infinities before this path, because DecimalOf
 * cannot read them.
 */
#include "engine/core/NumberFormat.h"

#include "engine/core/Errors.h"
#include "engine/core/Parse.h"

namespace engine
{
namespace
{
/// A number as 0.digits * 10^point. Rounding works on these digits, so that 2.675 rounds as it reads.
struct Decimal
{
    bool negative = false;
    std::string digits;
    int point = 0;

    // Places outside the stored digits read as zero, which gives Write its padding at both ends.
    char At(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    // Rounds to the first count digits and drops trailing zeros, so zero ends up with no digits.
    // Rounding up drops trailing nines and raises the digit before them: 2.675 arrives as
    // 26749999999999998, and Keep(15) makes it 2675. When no digit is left, as for 999 kept to 2,
    // the carry becomes a 1 one place higher.
    void Keep(int count)
    {
        const bool roundUp = At(count) >= '5';
        digits.resize(std::clamp(count, 0, static_cast<int>(digits.size())));
        digits.erase(digits.find_last_not_of(roundUp ? '9' : '0') + 1);
        if (roundUp && digits.empty())
        {
            digits = "1";
            ++point;
        }
        else if (roundUp)
        {
            ++digits.back();
        }
    }

    // Ask after Keep: -0.001 rounded to two decimals has no digits by then and loses its minus.
    std::string Sign() const { return negative && !digits.empty() ? "-" : ""; }
};

struct Layout
{
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string prefix;
    std::string suffix;
};

struct StandardFormat
{
    char letter = 'G';
    std::optional<int> precision;
};

Decimal DecimalOf(int64_t value)
{
    // The minus is cut from the text because the lowest int64_t cannot be negated.
    const std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
    return {value < 0, digits, static_cast<int>(digits.size())};
}

Decimal DecimalOf(double value, int significantDigits)
{
    // Gives 17 significant digits. The + 1 below moves the point in front of the first digit:
    // 2.5e+00 becomes 0.25 * 10^1.
    std::string text = fmt::format("{:.16e}", std::abs(value));
    std::erase(text, '.');
    const size_t exponent = text.find('e');
    Decimal number{value < 0, text.substr(0, exponent), ParseInt(text.substr(exponent + 1)) + 1};
    number.Keep(significantDigits);
    return number;
}

std::string Write(Decimal number, const Layout& layout, const Culture& culture)
{
    // The percent shift comes before rounding, so decimals count in the percentage: 0.256 with one
    // decimal gives 25.6.
    number.point += layout.percent ? 2 : 0;
    number.Keep(number.point + layout.maxDecimals);

    std::string text = number.Sign() + layout.prefix;
    // Counts places down to the ones, so a grouped 1234567 takes separators after places 7 and 4.
    // For 0.001 the point is -2, and minWhole supplies the leading zero.
    for (int place = std::max(number.digits.empty() ? 0 : number.point, layout.minWhole); place > 0; --place)
    {
        text += number.At(number.point - place);
        if (layout.grouped && place > 1 && place % 3 == 1)
            text += culture.groupSeparator;
    }
    // Negative when whole places outnumber the digits: 1200 is held as 12 with point 4.
    const int needed = number.digits.empty() ? 0 : static_cast<int>(number.digits.size()) - number.point;
    const int decimals = std::max(needed, layout.minDecimals);
    if (decimals > 0)
        text += culture.decimalSeparator;
    for (int place = 0; place < decimals; ++place)
        text += number.At(number.point + place);
    return text + layout.suffix;
}

std::string WriteGeneral(Decimal number, int precision, const Culture& culture)
{
    number.Keep(precision);
    const int exponent = number.point - 1;
    // Plain text serves exponents from -4 to precision - 1, and precision + 4 decimals hold the
    // smallest of them without a second rounding.
    if (number.digits.empty() || (exponent > -5 && exponent < precision))
        return Write(number, {.maxDecimals = precision + 4}, culture);
    number.point = 1;
    return Write(number, {.maxDecimals = precision, .suffix = fmt::format("E{:+03}", exponent)}, culture);
}

std::optional<StandardFormat> ReadStandard(std::string_view format)
{
    if (format.empty())
        return StandardFormat{};
    const auto letter = static_cast<unsigned char>(format.front());
    // A lone letter leaves the precision unset, so that the caller can apply its own default.
    if (!std::isalpha(letter) || format.size() > 3 || format.find_first_not_of("0123456789", 1) != std::string::npos)
        return std::nullopt;
    return StandardFormat{static_cast<char>(std::toupper(letter)), TryParseInt(format.substr(1))};
}

// Text around the outermost 0, # or point becomes prefix and suffix. "#,0.0#" asks for grouping,
// at least one whole digit and one to two decimals.
Layout ReadPicture(std::string_view picture)
{
    const size_t first = picture.find_first_of("0#.");
    const size_t last = picture.find_last_of("0#.");
    if (first == std::string_view::npos)
        throw FormatError(fmt::format("Unknown number format '{}'", picture));
    const std::string_view places = picture.substr(first, last - first + 1);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view decimals = places.substr(std::min(whole.size() + 1, places.size()));
    return {.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
            .maxDecimals = static_cast<int>(decimals.size()),
            .grouped = whole.find(',') != std::string_view::npos,
            .percent = picture.find('%') != std::string_view::npos,
            .prefix = std::string(picture.substr(0, first)),
            .suffix = std::string(picture.substr(last + 1))};
}

std::string WriteInFormat(const Decimal& number, int digits, std::string_view format, const Culture& culture)
{
    const auto standard = ReadStandard(format);
    if (!standard)
        return Write(number, ReadPicture(format), culture);

    const int decimals = standard->precision.value_or(2);
    switch (standard->letter)
    {
    case 'G':
        // An unset precision compares below 0, so "G" and "G0" both take the default digits.
        return WriteGeneral(number, standard->precision > 0 ? *standard->precision : digits, culture);
    case 'F':
    case 'N':
        return Write(number, {1, decimals, decimals, standard->letter == 'N'}, culture);
    case 'P':
        return Write(number, {1, decimals, decimals, true, true, culture.percentPrefix, culture.percentSuffix},
                     culture);
    default:
        throw FormatError(fmt::format("Unknown number format '{}'", format));
    }
}

template <class T>
std::string FormatReal(T value, int digits, std::string_view format, const Culture& culture)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (format == "R" || format == "r")
        return fmt::format("{}", value);
    return WriteInFormat(DecimalOf(value, digits), digits, format, culture);
}
} // namespace

std::string FormatNumber(int64_t value, std::string_view format, const Culture& culture)
{
    const auto standard = ReadStandard(format);
    const int width = standard ? std::max(standard->precision.value_or(1), 1) : 1;
    if (standard && standard->letter == 'D')
        return Write(DecimalOf(value), {.minWhole = width}, culture);
    // The cast shows negative values in two's complement: -1 is sixteen F digits.
    if (standard && standard->letter == 'X')
        return fmt::format(fmt::runtime(format.front() == 'X' ? "{:0{}X}" : "{:0{}x}"), static_cast<uint64_t>(value),
                           width);
    // An int64_t has at most 19 digits, so a plain "G" stays clear of the exponent form.
    return WriteInFormat(DecimalOf(value), 19, format, culture);
}

std::string FormatNumber(float value, std::string_view format, const Culture& culture)
{
    return FormatReal(value, 7, format, culture);
}

std::string FormatNumber(double value, std::string_view format, const Culture& culture)
{
    return FormatReal(value, 15, format, culture);
}
} // namespace engine
