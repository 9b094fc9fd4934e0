// A calendar date with a time of day, in ticks since the start of year 1. Its kind says which zone the reading is in,
// but comparing and subtracting look at the reading alone. Leaving years 1 to 9999 throws OutOfRangeError.
// The current time comes from Clock.
#pragma once

#include "engine/core/TimeSpan.h"

#include <optional>
#include <string_view>

namespace engine
{
enum class DateTimeKind
{
    Unspecified,
    Utc,
    Local
};

enum class DayOfWeek
{
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday
};

class DateTime
{
public:
    /// "2031-04-05T06:07:08Z", the form in which times travel between game and server.
    static constexpr std::string_view WireFormat = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'Z'";

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();
    static DateTime FromUnixMilliseconds(int64_t milliseconds);

    /// Reads ISO 8601 and "M/d/yyyy[ h:mm[:ss][ AM]]". A text with a zone gives a UTC value, one without an
    /// unspecified one. Throws FormatError.
    static DateTime Parse(std::string_view text);
    static std::optional<DateTime> TryParse(std::string_view text);

    int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    DayOfWeek GetDayOfWeek() const { return static_cast<DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    /// Of the reading as it stands, whatever its kind.
    int64_t ToUnixMilliseconds() const;

    DateTime WithKind(DateTimeKind newKind) const { return DateTime(ticks, newKind); }
    /// An unspecified value counts as UTC.
    DateTime ToLocalTime() const;
    /// An unspecified value counts as local.
    DateTime ToUniversalTime() const;

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }

    /// The format is one letter ("G" or empty: "04/05/2031 06:07:08"; "d", "D", "t", "T", "g", "s", "u", "o") or a
    /// picture of y, M, d, H, h, m, s, f, tt, K and quoted text.
    std::string ToString(std::string_view format = {}) const;

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks) + span).Ticks(), kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};
} // namespace engine
