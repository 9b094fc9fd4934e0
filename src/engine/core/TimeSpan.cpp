/*
 * Holds the range checks of TimeSpan's conversions and arithmetic, and its text form.
 */
#include "engine/core/TimeSpan.h"

#include "engine/core/Errors.h"

namespace engine
{
TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit)
{
    const long double exact = static_cast<long double>(count) * ticksPerUnit;
    // Written as a negated "less than" so that NaN, which fails each comparison, is refused too
    // and llround gets only values that fit.
    if (!(std::abs(exact) < static_cast<long double>(MaxValue().ticks)))
        throw OutOfRangeError("The time span is too long");
    return TimeSpan(std::llround(exact));
}

// Each part carries the sign of the ticks, so the sign is written once and the parts without it:
// -1.5 seconds gives "-00:00:01.5000000". Days and the fraction appear only when they are not
// zero.
std::string TimeSpan::ToString() const
{
    std::string text = ticks < 0 ? "-" : "";
    if (Days() != 0)
        text += fmt::format("{}.", std::abs(Days()));
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (ticks % TicksPerSecond != 0)
        text += fmt::format(".{:07}", std::abs(ticks % TicksPerSecond));
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const
{
    TimeSpan sum;
    if (__builtin_add_overflow(ticks, other.ticks, &sum.ticks))
        throw OutOfRangeError("The time span is too long");
    return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const
{
    TimeSpan difference;
    if (__builtin_sub_overflow(ticks, other.ticks, &difference.ticks))
        throw OutOfRangeError("The time span is too long");
    return difference;
}
} // namespace engine
