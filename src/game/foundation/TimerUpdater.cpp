#include "game/foundation/TimerUpdater.h"

#include "engine/core/Clock.h"
#include "game/foundation/TimeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/net/services/TimeService.h"

namespace glimmets
{
TimerUpdater::TimerUpdater(DateTime anchorTime, Direction direction, Format format)
    : anchorTime(anchorTime), direction(direction), format(format)
{
}

TimerUpdater::TimerUpdater(int64_t unixAnchorTime, Direction direction, Format format)
    : TimerUpdater(TimeUtils::UnixToDateTime(unixAnchorTime), direction, format)
{
}

TimeSpan TimerUpdater::Span() const
{
    const Handle<TimeService> serverTime = NetworkManager::ServerTime();
    const DateTime now = serverTime ? serverTime->Now() : Clock::UtcNow();
    return direction == Direction::Countdown ? anchorTime - now : now - anchorTime;
}

bool TimerUpdater::Update()
{
    updateTimer += Time::DeltaTime();
    if (updateTimer <= minUpdateTimerFrequency)
        return false;
    while (updateTimer > minUpdateTimerFrequency)
        updateTimer -= minUpdateTimerFrequency;
    return UpdateTimer();
}

bool TimerUpdater::UpdateTimer()
{
    const TimeSpan span = Span();
    std::string newText;
    if (span <= TimeSpan::Zero())
        isDone = true;
    else if (direction == Direction::Countdown || span.TotalMinutes() >= 1)
        newText = FormatSpan(span);
    return std::exchange(text, newText) != newText;
}

std::string TimerUpdater::FormatSpan(TimeSpan span) const
{
    if (format == Format::StopWatch)
        return TimeUtils::FormatTimerAsStopWatch(span);
    return TimeUtils::FormatTimerAsCompact(span, format == Format::Compact2 ? 2 : 3, direction == Direction::TimeStamp);
}
} // namespace glimmets
