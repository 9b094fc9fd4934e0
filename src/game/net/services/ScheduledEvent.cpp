/*
 * Works out where a repeating event stands at a given moment. `ParseStart` has to run before
 * `StateAt`, which finds the current occurrence by division instead of stepping through them.
 * `CompareTo` then orders states by their next change.
 */
#include "game/net/services/ScheduledEvent.h"

namespace glimmets
{

int EventState::CompareTo(const EventState& other) const
{
    // Gives 1, 0 or -1 without a branch.
    return (StateChangeTime() > other.StateChangeTime()) - (StateChangeTime() < other.StateChangeTime());
}

void EventState::SetActive(DateTime started)
{
    isActive = true;
    whenActiveStarted = started.ToString();
}

void EventState::SetInActive()
{
    isActive = false;
    whenActiveStarted.reset();
}

void ScheduledEvent::Describe(Type<ScheduledEvent>& type)
{
    type.Field("name", &ScheduledEvent::name);
    type.Field("startUtc", &ScheduledEvent::startUtc);
    type.Field("durationHours", &ScheduledEvent::durationHours);
    type.Field("periodHours", &ScheduledEvent::periodHours);
    type.Field("repeatCount", &ScheduledEvent::repeatCount);
}

void ScheduledEvent::ParseStart()
{
    start = DateTime::Parse(startUtc).ToUniversalTime();
}

std::optional<EventState> ScheduledEvent::StateAt(DateTime now) const
{
    const TimeSpan duration = TimeSpan::FromHours(durationHours);
    const TimeSpan period = TimeSpan::FromHours(periodHours);
    const auto waitingFor = [&](DateTime next) {
        return EventState{.name = name, .start = next, .end = next + duration};
    };
    if (now < start)
        return waitingFor(start);

    // Without a period there is nothing to repeat.
    const int lastIndex = periodHours > 0 ? repeatCount : 0;
    // A period of 24 hours and 50 hours since the start give index 2, begun at hour 48. With a
    // duration of 3 hours it runs until hour 51, and the next begins at hour 72. The zero case
    // also avoids dividing by an empty period.
    const int64_t index = lastIndex == 0 ? 0 : (now - start).Ticks() / period.Ticks();
    // A negative `lastIndex` sets no limit.
    if (lastIndex >= 0 && index > lastIndex)
        return std::nullopt;

    const DateTime began = start + TimeSpan(index * period.Ticks());
    const std::optional<DateTime> next = index == lastIndex ? std::nullopt : std::optional(began + period);
    // The end is exclusive: at that very moment the event already waits for its next start.
    if (now >= began + duration)
        return next ? std::optional(waitingFor(*next)) : std::nullopt;

    EventState state{.name = name, .start = next, .end = began + duration};
    state.SetActive(began);
    return state;
}

} // namespace glimmets
