/*
 * Computes time as a base plus `skipped`. The base is the system's clock until Set freezes it;
 * afterwards only Skip and OnFrame move time on. One mutex guards the state, and readers work on a
 * copy of it.
 */
#include "engine/core/Clock.h"

#include "engine/core/Lifetime.h"

namespace engine::Clock
{
namespace
{
struct State
{
    std::optional<DateTime> setTo;
    TimeSpan uptimeWhenSet;
    TimeSpan skipped;
};

std::mutex mutex;
State state;
const ResetHook resetClock(UseSystemTime);

State Snapshot()
{
    const std::scoped_lock lock(mutex);
    return state;
}

template <class Source>
TimeSpan Read()
{
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return TimeSpan(std::chrono::duration_cast<Ticks>(Source::now().time_since_epoch()).count());
}
} // namespace

DateTime UtcNow()
{
    const State now = Snapshot();
    return (now.setTo ? *now.setTo : DateTime::UnixEpoch() + Read<std::chrono::system_clock>()) + now.skipped;
}

DateTime Now()
{
    return UtcNow().ToLocalTime();
}

DateTime Today()
{
    return Now().Date();
}

TimeSpan Uptime()
{
    const State now = Snapshot();
    return (now.setTo ? now.uptimeWhenSet : Read<std::chrono::steady_clock>()) + now.skipped;
}

void Set(DateTime utc)
{
    // Read before locking, because Uptime takes the same mutex. Its result already includes
    // earlier skips, so `skipped` restarts at zero and uptime does not jump.
    const TimeSpan uptime = Uptime();
    const std::scoped_lock lock(mutex);
    state = {utc.WithKind(DateTimeKind::Utc), uptime, {}};
}

void Skip(TimeSpan span)
{
    const std::scoped_lock lock(mutex);
    state.skipped += span;
}

void UseSystemTime()
{
    const std::scoped_lock lock(mutex);
    state = {};
}

bool IsSet()
{
    return Snapshot().setTo.has_value();
}

void OnFrame(float realSeconds)
{
    // A clock that is not set already advances by itself; adding the frame would count it twice.
    if (IsSet())
        Skip(TimeSpan::FromSeconds(realSeconds));
}
} // namespace engine::Clock
