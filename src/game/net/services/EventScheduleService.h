#pragma once

#include "game/net/services/ScheduledEvent.h"

namespace glimmets
{

class GlimmetServer;

/// Knows, by the server's clock, which scheduled events are running and when that changes.
class EventScheduleService : public Tracked
{
public:
    explicit EventScheduleService(Handle<GlimmetServer> server) : server(std::move(server)) {}

    /// Replaces the whole schedule. An entry whose start cannot be read is left out.
    void Load(const std::vector<ScheduledEvent>& events);
    /// Absent for an event that is unknown or over for good.
    std::optional<EventStatus> GetStatus(const std::string& name) const;
    bool ContainsSchedule(const std::string& name) const { return eventStates.contains(name); }

    /// Handles one due change a frame.
    void Update();
    /// Loads the schedule from the server again, in the background.
    void Refresh();

private:
    void BuildState(const std::string& name);
    void SetNextToChange();

    Handle<GlimmetServer> server;
    OrderedMap<std::string, ScheduledEvent> eventSpecs;
    OrderedMap<std::string, EventState> eventStates;
    std::optional<EventState> nextToChange;
};

} // namespace glimmets
