// Unix times, and the two ways in which the interface writes a length of time.
#pragma once

#include "engine/core/DateTime.h"
#include "game/Prelude.h"

namespace glimmets
{
namespace TimeUtils
{
/// From milliseconds since 1970, as UTC.
DateTime UnixToDateTime(int64_t t);
/// A local date counts as if it were UTC.
int64_t DateTimeToUnix(DateTime dt);

/// "01:02:03", with the days in front from one day on.
std::string FormatTimerAsStopWatch(TimeSpan span);
/// "1h 5m": at most `numSignificant` units, largest first, ending at the first that is zero. More than one day shows
/// only the days.
std::string FormatTimerAsCompact(TimeSpan span, int numSignificant, bool skipSeconds);
} // namespace TimeUtils

/// The speed of the game: 1 is normal, 0 is paused.
namespace TimeScaleManager
{
inline void SetTimeScale(float scale)
{
    Time::SetTimeScale(scale);
}

inline float GetTimeScale()
{
    return Time::TimeScale();
}
} // namespace TimeScaleManager
} // namespace glimmets
