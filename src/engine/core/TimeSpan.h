// A signed length of time, counted in ticks of 100 nanoseconds. Arithmetic that overflows throws OutOfRangeError.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace engine
{
// The tick count is the whole state; parts, totals and comparisons are all worked out from it.
class TimeSpan
{
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // The parts are simply added up, so they may exceed their usual range or be negative: 0 days,
    // 0 hours, 90 minutes and 0 seconds is an hour and a half.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond)
    {
    }

    static constexpr TimeSpan Zero() { return {}; }
    // A little over 10.6 million days, so Days always fits in an int.
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<int64_t>::max()); }
    static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
    static TimeSpan FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }

    constexpr int64_t Ticks() const { return ticks; }
    // The parts are cut toward zero and keep the sign: -90 minutes has Hours -1 and Minutes -30.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
    // The totals give the whole span in one unit, with its fraction: for 90 minutes TotalHours is
    // 1.5, while Hours is 1.
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // Goes through the checked subtraction, because the most negative span has no positive
    // counterpart; negating it throws.
    TimeSpan operator-() const { return Zero() - *this; }
    // The sum is worked out before the assignment, so this span keeps its value if the addition
    // throws.
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    // Rounds to the nearest tick, so 1.5 milliseconds is 15,000 ticks. Throws if the result is NaN
    // or its size reaches MaxValue.
    static TimeSpan FromUnits(double count, int64_t ticksPerUnit);

    int64_t ticks = 0;
};
} // namespace engine
