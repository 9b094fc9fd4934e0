// An entry of the server's event schedule, and where it stands at a given moment.
#pragma once

#include "engine/core/DateTime.h"
#include "game/Prelude.h"

namespace glimmets
{

struct EventState
{
    /// When it next starts or ends.
    DateTime StateChangeTime() const { return isActive ? end : start.value_or(end); }
    int CompareTo(const EventState& other) const;
    void SetActive(DateTime started);
    void SetInActive();

    std::string name;
    bool isActive = false;
    std::optional<std::string> whenActiveStarted;
    /// The next start; absent during the last occurrence.
    std::optional<DateTime> start;
    /// Of the running occurrence, or else of the next.
    DateTime end;
};

struct ScheduledEvent
{
    static void Describe(Type<ScheduledEvent>& type);

    /// Sets `start` from `startUtc`, or throws.
    void ParseStart();
    /// Absent once it is over for good.
    std::optional<EventState> StateAt(DateTime now) const;

    std::string name;
    std::string startUtc;
    int durationHours = 0;
    int periodHours = 0;
    /// How often it comes again after the first time; negative for ever.
    int repeatCount = 0;
    DateTime start;
};

struct EventStatus
{
    std::string name;
    bool isActive = false;
    TimeSpan timeToStatusChange;
    std::optional<std::string> startedAt;
};

} // namespace glimmets
