#include "game/foundation/TimeUtils.h"

#include "engine/core/Strings.h"
#include "game/foundation/LocalizeUtils.h"

namespace glimmets::TimeUtils
{
namespace
{
constexpr const char* locCompactDays = "TIMER_COMPACT_DAY_P";
constexpr const char* locCompactDay = "TIMER_COMPACT_DAY";
constexpr const char* locCompactD = "TIMER_COMPACT_D";
constexpr const char* locCompactH = "TIMER_COMPACT_H";
constexpr const char* locCompactM = "TIMER_COMPACT_M";
constexpr const char* locCompactS = "TIMER_COMPACT_S";
constexpr const char* locCompactS00 = "TIMER_COMPACT_S00";
} // namespace

DateTime UnixToDateTime(int64_t t)
{
    return DateTime::FromUnixMilliseconds(t);
}

int64_t DateTimeToUnix(DateTime dt)
{
    return dt.ToUnixMilliseconds();
}

std::string FormatTimerAsStopWatch(TimeSpan span)
{
    if (span.Days() < 1)
        return Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
    return Format("{0:D2}:{1:D2}:{2:D2}:{3:D2}", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
}

std::string FormatTimerAsCompact(TimeSpan span, int numSignificant, bool skipSeconds)
{
    if (span.Days() > 1)
        return Strings::Trim(LocalizeUtils::GetString(locCompactDays, ToText(span.Days(), "N0")));
    if (span.Days() == 1 && span.Hours() == 0)
        return Strings::Trim(LocalizeUtils::GetString(locCompactDay, span.Days()));

    const std::pair<const char*, int> units[] = {
        {locCompactD, span.Days()}, {locCompactH, span.Hours()}, {locCompactM, span.Minutes()}};
    std::vector<std::string> pieces;
    int remaining = numSignificant;
    for (const auto& [key, count] : units)
    {
        if (remaining > 0 && count > 0)
        {
            pieces.push_back(LocalizeUtils::GetString(key, count));
            --remaining;
        }
        else if (!pieces.empty())
        {
            remaining = 0;
        }
    }
    if (remaining > 0 && !skipSeconds)
        pieces.push_back(LocalizeUtils::GetString(pieces.empty() ? locCompactS : locCompactS00, span.Seconds()));
    return Strings::Trim(Strings::Join(" ", pieces));
}
} // namespace glimmets::TimeUtils
