// The text of a label that counts down to a moment, or up from one, on the server's clock. The label calls Update
// every frame and takes Text whenever that answers true.
#pragma once

#include "engine/core/DateTime.h"
#include "game/Prelude.h"

namespace glimmets
{
class TimerUpdater
{
public:
    enum class Direction
    {
        Countdown,
        TimeStamp
    };
    enum class Format
    {
        StopWatch,
        Compact2,
        Compact3
    };

    TimerUpdater(DateTime anchorTime, Direction direction, Format format);
    TimerUpdater(int64_t unixAnchorTime, Direction direction, Format format);

    /// The time left of a countdown, or gone since a time stamp.
    TimeSpan Span() const;
    /// Empty once done, and during a time stamp's first minute.
    std::string Text() const { return text.value_or(""); }
    bool IsDone() const { return isDone; }

    /// Refreshes once per second of game time; answers whether the text changed.
    bool Update();
    bool UpdateTimer();
    /// Makes the next Update refresh.
    void Dirty() { updateTimer = minUpdateTimerFrequency; }

private:
    static constexpr float minUpdateTimerFrequency = 1;

    std::string FormatSpan(TimeSpan span) const;

    float updateTimer = minUpdateTimerFrequency;
    DateTime anchorTime;
    Direction direction;
    Format format;
    std::optional<std::string> text;
    bool isDone = false;
};

ENUM_NAMES(TimerUpdater::Direction, Countdown, TimeStamp)
ENUM_NAMES(TimerUpdater::Format, StopWatch, Compact2, Compact3)
} // namespace glimmets
