// Measures time on the Clock while it runs; stopping and starting again adds up.
#pragma once

#include "engine/core/Clock.h"

namespace engine
{
class Stopwatch
{
public:
    static Stopwatch StartNew()
    {
        Stopwatch watch;
        watch.Start();
        return watch;
    }

    void Start() { startedAt = startedAt.value_or(Clock::Uptime()); }
    void Stop()
    {
        counted = Elapsed();
        startedAt.reset();
    }
    /// Stops at zero.
    void Reset() { *this = {}; }
    void Restart() { *this = StartNew(); }

    bool IsRunning() const { return startedAt.has_value(); }
    TimeSpan Elapsed() const { return startedAt ? counted + (Clock::Uptime() - *startedAt) : counted; }

private:
    TimeSpan counted;
    std::optional<TimeSpan> startedAt;
};
} // namespace engine
