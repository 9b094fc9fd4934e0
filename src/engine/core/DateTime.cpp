/*
 * Converts a count of ticks to and from calendar fields, text, Unix time and local time. Both
 * constructors refuse readings outside years 1 to 9999, and arithmetic ends in the tick
 * constructor, so the calendar code can rely on ticks from 0 to MaxTicks. Parsing goes from Parse
 * through TryParse and one regular expression to FromMatch. Formatting goes from ToString to
 * FieldText, one run of letters at a time.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Errors.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

#include <ctime>
#include <regex>

namespace engine
{
namespace
{
constexpr int64_t UnixEpochDay = 719'162;
constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;
constexpr size_t MaxTextLength = 64;

constexpr std::array MonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
// In the order of DayOfWeek, whose value is the index here.
constexpr std::array DayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// Matched against the whole format before it is read as a picture, so "d" alone is a full date
// while "dd" is a day number.
constexpr std::pair<std::string_view, std::string_view> NamedFormats[] = {{"", "MM/dd/yyyy HH:mm:ss"},
                                                                          {"G", "MM/dd/yyyy HH:mm:ss"},
                                                                          {"g", "MM/dd/yyyy HH:mm"},
                                                                          {"d", "MM/dd/yyyy"},
                                                                          {"D", "dddd, dd MMMM yyyy"},
                                                                          {"t", "HH:mm"},
                                                                          {"T", "HH:mm:ss"},
                                                                          {"s", "yyyy-MM-ddTHH:mm:ss"},
                                                                          {"u", "yyyy-MM-dd HH:mm:ssZ"},
                                                                          {"o", "yyyy-MM-ddTHH:mm:ss.fffffffK"}};

std::chrono::year_month_day CalendarDay(int64_t ticks)
{
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - UnixEpochDay));
}

/// How far the local zone is ahead of UTC at that instant.
TimeSpan ZoneOffset(DateTime utc)
{
    const std::time_t seconds = utc.ToUnixMilliseconds() / 1000;
    std::tm local{};
    return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond) : TimeSpan();
}

// Clamps instead of throwing, so converting MinValue or MaxValue between zones stops at the edge
// of the range.
DateTime Shifted(DateTime value, TimeSpan offset, DateTimeKind kind)
{
    return DateTime(std::clamp<int64_t>(value.Ticks() + offset.Ticks(), 0, MaxTicks), kind);
}

std::string ZoneText(DateTime value)
{
    if (value.Kind() != DateTimeKind::Local)
        return value.Kind() == DateTimeKind::Utc ? "Z" : "";
    // Subtraction ignores the kind, so local 12:00 minus its UTC reading 10:00 gives the offset,
    // +02:00.
    const TimeSpan offset = value - value.ToUniversalTime();
    return fmt::format("{}{:02}:{:02}", offset.Ticks() < 0 ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

/// The text for a run of `count` equal letters in a picture.
std::string FieldText(DateTime value, char letter, size_t count)
{
    // The count is a minimum width: "d" writes 5 as "5" and "dd" as "05", but neither shortens 14.
    const auto number = [&](int field) { return fmt::format("{:0{}}", field, count); };
    const auto name = [&](std::string_view full) { return std::string(count == 3 ? full.substr(0, 3) : full); };
    switch (letter)
    {
    case 'y':
        return number(count <= 2 ? value.Year() % 100 : value.Year());
    case 'M':
        return count <= 2 ? number(value.Month()) : name(MonthNames[value.Month() - 1]);
    case 'd':
        return count <= 2 ? number(value.Day()) : name(DayNames[static_cast<size_t>(value.GetDayOfWeek())]);
    case 'H':
        return number(value.Hour());
    case 'h':
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        return number((value.Hour() + 11) % 12 + 1);
    case 'm':
        return number(value.Minute());
    case 's':
        return number(value.Second());
    case 'f':
        // Cut, not rounded: a remainder of 1239999 ticks gives "123" for "fff".
        return fmt::format("{:07}", value.Ticks() % TimeSpan::TicksPerSecond).substr(0, count);
    case 't':
        return std::string(value.Hour() < 12 ? "AM" : "PM").substr(0, count);
    case 'K':
        return ZoneText(value);
    default:
        // Separators and letters without a meaning stand for themselves, which is how the "T" and
        // "Z" of the named formats get through.
        return std::string(count, letter);
    }
}

/// The groups of the pattern in TryParse.
enum Group
{
    // These are the numbers of the capturing groups, counted by opening parenthesis. Adding or
    // moving a group in the pattern means changing this list too.
    IsoYear = 1,
    IsoMonth,
    IsoDay,
    SlashMonth,
    SlashDay,
    SlashYear,
    Hours,
    Minutes,
    Seconds,
    Fraction,
    Half,
    Zone,
    ZoneHours,
    ZoneMinutes
};

DateTime FromMatch(const std::smatch& match)
{
    // An optional part that is absent reads as 0, so a date alone means midnight.
    const auto number = [&](Group group) { return match[group].matched ? ParseInt(match.str(group)) : 0; };
    const bool isIso = match[IsoYear].matched;
    int hour = number(Hours);
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. An hour above 12 ignores the marker.
    if (match[Half].matched && hour <= 12)
        hour = hour % 12 + (Strings::EqualsIgnoreCase(match.str(Half), "PM") ? 12 : 0);

    DateTime value(number(isIso ? IsoYear : SlashYear), number(isIso ? IsoMonth : SlashMonth),
                   number(isIso ? IsoDay : SlashDay), hour, number(Minutes), number(Seconds));
    // Padding on the right keeps the place value: ".5" becomes "5000000", half a second in ticks.
    // Digits after the seventh are dropped.
    value += TimeSpan(ParseLong((match.str(Fraction) + "0000000").substr(0, 7)));
    if (!match[Zone].matched)
        return value;
    const TimeSpan offset(number(ZoneHours), number(ZoneMinutes), 0);
    // The sign comes from the text because "-00:30" has an hour of 0. A zone ahead of UTC is
    // subtracted: 12:00+02:00 is 10:00 UTC. Z, UTC and GMT have no digits and shift by nothing.
    return (match.str(Zone).starts_with('-') ? value + offset : value - offset).WithKind(DateTimeKind::Utc);
}
} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind)
{
    if (ticks < 0 || ticks > MaxTicks)
        throw OutOfRangeError("The date lies outside the years 1 to 9999");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind)
{
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const auto date = std::chrono::year(year) / month / day;
    // The ranges are checked besides ok() because the chrono types store narrower numbers, so a
    // month such as 257 could wrap into a valid one. ok() catches days the month lacks, such as 30
    // February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        throw OutOfRangeError(
            fmt::format("There is no date {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + UnixEpochDay;
    ticks = days * TimeSpan::TicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::MaxValue()
{
    return DateTime(MaxTicks);
}

DateTime DateTime::UnixEpoch()
{
    return DateTime(UnixEpochDay * TimeSpan::TicksPerDay, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds)
{
    // A double holds whole numbers exactly up to 2^53, far more than the milliseconds in years 1
    // to 9999.
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

DateTime DateTime::Parse(std::string_view text)
{
    if (const auto value = TryParse(text))
        return *value;
    throw FormatError(fmt::format("'{}' is not a date", text));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text)
{
    // Compiled once, as building a regex is costly. Year-first dates fill the first three groups,
    // month-first dates the next three, so 3/4/2031 is 4 March. The time and the zone may each be
    // missing.
    static const std::regex pattern(R"((?:(\d{4})[-/](\d\d?)[-/](\d\d?)|(\d\d?)/(\d\d?)/(\d{4})))"
                                    R"((?:[T ](\d\d?):(\d\d)(?::(\d\d)(?:\.(\d+))?)? ?([AP]M)?)?)"
                                    R"( ?(Z|UTC|GMT|[-+](\d\d):?(\d\d)?)?)",
                                    std::regex::icase);
    // Kept in a variable because match holds iterators into it, which FromMatch still reads.
    const std::string trimmed = Strings::Trim(text);
    std::smatch match;
    if (trimmed.size() > MaxTextLength || !std::regex_match(trimmed, match, pattern))
        return std::nullopt;
    try
    {
        // A text can fit the pattern and still name no date, such as 2031-02-30. The constructor
        // then throws, and the caller gets nullopt.
        return FromMatch(match);
    }
    catch (const OutOfRangeError&)
    {
        return std::nullopt;
    }
}

int DateTime::Year() const
{
    return static_cast<int>(CalendarDay(ticks).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day()));
}

int64_t DateTime::ToUnixMilliseconds() const
{
    return (*this - UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::ToLocalTime() const
{
    return kind == DateTimeKind::Local ? *this : Shifted(*this, ZoneOffset(*this), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const
{
    if (kind == DateTimeKind::Utc)
        return *this;
    // The offset belongs to the instant we are looking for, so a first guess finds the right side of a clock change.
    const DateTime guess = Shifted(*this, -ZoneOffset(*this), DateTimeKind::Utc);
    // Suppose a zone goes from +1 to +2 at 01:00 UTC. Local 01:30, read as UTC, falls after the
    // change, so the guess is 23:30 the day before. The offset there is +1, which gives the right
    // answer, 00:30.
    return Shifted(*this, -ZoneOffset(guess), DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view format) const
{
    const auto named = std::ranges::find(NamedFormats, format, [](const auto& entry) { return entry.first; });
    const std::string_view picture = named == std::end(NamedFormats) ? format : named->second;
    std::string text;
    for (size_t at = 0; at < picture.size();)
    {
        const char letter = picture[at];
        const bool isQuote = letter == '\'';
        // Finds the closing quote, or the first character that differs from this letter. Without
        // one, find returns npos and the minimum turns it into the end of the picture, so an
        // unclosed quote takes the rest as literal text.
        const size_t end =
            std::min(isQuote ? picture.find(letter, at + 1) : picture.find_first_not_of(letter, at), picture.size());
        text += isQuote ? std::string(picture.substr(at + 1, end - at - 1)) : FieldText(*this, letter, end - at);
        // Steps over the closing quote. After an unclosed one this passes the size by one, which
        // still ends the loop.
        at = isQuote ? end + 1 : end;
    }
    return text;
}
} // namespace engine
