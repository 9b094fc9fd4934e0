/*
 * Tracks scheduled events by the server's time. `Load` keeps the parsed entries in `eventSpecs`
 * and derives a state for each in `eventStates`; `nextToChange` is a copy of the state that is due
 * soonest, so `Update` usually needs a single comparison. When that moment comes, the one event is
 * rebuilt from its entry and the next is picked. A refresh fetches the entries in a transaction
 * and runs them through `Load` again.
 */
#include "game/net/services/EventScheduleService.h"

#include "game/net/NetworkManager.h"
#include "game/net/services/TimeService.h"
#include "game/net/transactions/GameServerTransaction.h"

namespace glimmets
{
namespace
{

struct GetScheduleResponse : TransactionResponseBase
{
    static void Describe(Type<GetScheduleResponse>& type) { type.Field("events", &GetScheduleResponse::events); }

    std::vector<ScheduledEvent> events;
};

class GetEventScheduleTransaction : public GameServerGetTransactionBase<GetScheduleResponse, BasicResponsePayload>
{
public:
    GetEventScheduleTransaction(Handle<GlimmetServer> server, Handle<EventScheduleService> service)
        : GameServerGetTransactionBase(std::move(server)), service(std::move(service))
    {
    }

private:
    std::string RequestEndpoint() const override { return "scheduler/get"; }

    BasicResponsePayload AdaptResponse(const GetScheduleResponse& response) override
    {
        // Loaded before the payload is returned, so the new schedule is in place by the time
        // success is reported.
        service->Load(response.events);
        return BasicResponsePayload::Success();
    }

    Handle<EventScheduleService> service;
};

DateTime ServerNow()
{
    return NetworkManager::ServerTime()->Now();
}

} // namespace

void EventScheduleService::Load(const std::vector<ScheduledEvent>& events)
{
    eventSpecs.clear();
    eventStates.clear();
    // Taken by value, since `ParseStart` writes to the entry.
    for (ScheduledEvent event : events)
    {
        Guarded([&] {
            // Parsing comes first, so an entry that throws leaves neither a spec nor a state
            // behind.
            event.ParseStart();
            eventSpecs.Add(event.name, event);
            BuildState(event.name);
        });
    }
    SetNextToChange();
}

std::optional<EventStatus> EventScheduleService::GetStatus(const std::string& name) const
{
    const EventState* state = eventStates.Find(name);
    if (!state)
        return std::nullopt;

    // Judged against the present, as the state may be due for a change that `Update` has not yet made.
    const DateTime now = ServerNow();
    // A stored active state ending at 12:00 counts as inactive at 12:05, and the change reported
    // is then its next start. With no next start, the event is over and the answer is absent.
    const bool isActive = state->isActive ? now < state->end : !state->start || now >= *state->start;
    const std::optional<DateTime> change = isActive ? state->end : state->start;
    if (!change)
        return std::nullopt;
    return EventStatus{state->name, isActive, *change - now, state->whenActiveStarted};
}

void EventScheduleService::Update()
{
    if (!nextToChange || ServerNow() < nextToChange->StateChangeTime())
        return;
    // `BuildState` receives a reference into `nextToChange`, so it must not reset that member
    // itself.
    BuildState(nextToChange->name);
    SetNextToChange();
}

void EventScheduleService::Refresh()
{
    NetworkManager::AddTransaction(std::make_shared<GetEventScheduleTransaction>(server, this));
}

// Needs the name to be in `eventSpecs`. An event that is over loses its state but keeps its spec.
void EventScheduleService::BuildState(const std::string& name)
{
    if (const std::optional<EventState> state = eventSpecs.at(name).StateAt(ServerNow()))
        eventStates[name] = *state;
    else
        eventStates.erase(name);
}

// Has to follow each change to `eventStates`, as `nextToChange` is a copy and would go stale.
void EventScheduleService::SetNextToChange()
{
    nextToChange.reset();
    for (const auto& [name, state] : eventStates)
    {
        // On equal times the first one stays; the others get their turn on later updates.
        if (!nextToChange || state.CompareTo(*nextToChange) < 0)
            nextToChange = state;
    }
}

} // namespace glimmets
