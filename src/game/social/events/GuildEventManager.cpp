/*
 * Runs a polling loop: LoadGuildEvents asks the server, OnLoaded works the reply into the event
 * list, and ScheduleTimers sets the next load. UpdateEvents collects notifications while it
 * changes the state and sends them once everything is in place, so listeners find the new events,
 * nodes and boss. Node progress, social nodes and boss damage reported between polls go to the
 * current event and are dropped when there is none.
 */
#include "game/social/events/GuildEventManager.h"

#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/social/events/GuildEventService.h"

namespace glimmets
{
namespace
{

// In seconds.
constexpr float INACTIVE_UPDATE_PERIOD = 60;
constexpr float ACTIVE_UPDATE_PERIOD = 5;
constexpr float MINIMUM_UPDATE_PERIOD = 1;
constexpr float BusyHubWait = 0.5f;

// Scheduling and cancelling both go by this name, which is how a new load replaces the waiting
// one.
constexpr const char* DelayedLoad = "LoadGuildEvents";

using enum GuildEventManager::Notification;

} // namespace

REGISTER_TYPE(GuildEventManager);

Routine GuildEventManager::Initialize()
{
    co_await NextFrame();
    LoadGuildEvents();
    co_await Until([this] { return loaded || exceptionCount > 1; });
}

void GuildEventManager::Shutdown()
{
    if (currentEvent)
        currentEvent->Shutdown();
}

GuildEventPtr GuildEventManager::GetEventById(int id) const
{
    const auto found = std::ranges::find(events, id, &GuildEvent::EventID);
    return found == events.end() ? nullptr : *found;
}

std::vector<GuildEventOfferGroup> GuildEventManager::GetCurrentOffersGroups() const
{
    std::vector<GuildEventOfferGroup> groups;
    // Looks through all events, not just the current one. A group from 10:00 to 12:00 is in at
    // 10:00 and out at 12:00.
    for (const GuildEventPtr& event : events)
        std::ranges::copy_if(
            event->OfferGroups(), std::back_inserter(groups),
            [now = Game::GetNow()](const auto& group) { return group.StartTime <= now && now < group.EndTime; });
    return groups;
}

void GuildEventManager::LoadGuildEvents()
{
    if (NetworkManager::IsBusy())
        return ScheduleLoad(BusyHubWait);
    // A load that starts now makes the waiting one needless, as its reply sets a new timer.
    CancelInvoke(DelayedLoad);
    if (const Handle<GuildEventService> service = NetworkManager::guildEventService())
        pendingLoad = service->GetGuildEvents({this, &GuildEventManager::OnLoaded},
                                              {this, &GuildEventManager::OnLoadFailed}, lastUpdateTime);
}

void GuildEventManager::ScheduleLoad(float delay)
{
    CancelInvoke(DelayedLoad);
    InvokeRealtime(DelayedLoad, delay, {this, &GuildEventManager::LoadGuildEvents});
}

void GuildEventManager::OnSocialNodeActivated(const std::string& id, const std::string& startTime,
                                              const std::string& endTime)
{
    if (!currentEvent)
        return;
    currentEvent->ActivateSocialNode(id, startTime, endTime);
    Send(SocialNodesUpdated);
}

void GuildEventManager::OnBossMobDamaged(int damage)
{
    // The encounter is checked here too, so that listeners hear of damage only when there is a
    // boss to take it.
    if (!currentEvent || !currentEvent->GetCurrentEncounter())
        return;
    currentEvent->DamageBossMob(damage);
    Send(BossMobDamaged);
}

void GuildEventManager::OnNodeUpdated(const std::string& id, const NodeProgressDTO& progress)
{
    if (!currentEvent)
        return;
    currentEvent->UpdateNodeData(id, progress);
    Send(PlayerDataUpdated);
}

void GuildEventManager::Update()
{
    // The optional says that a reply is awaited, the handle inside it whether the request still
    // exists. Set but empty means that no reply will come, which counts as a failure once the
    // network is ready.
    if (pendingLoad && !*pendingLoad && NetworkManager::IsReady())
        OnLoadFailed();
}

void GuildEventManager::OnLoaded(const GetGuildEventsResponse& reply)
{
    pendingLoad.reset();
    exceptionCount = 0;
    lastUpdateTime = reply.updateTime;
    loaded = true;
    Guarded([&] { UpdateEvents(reply); });
    // Comes after the update, because the delay depends on the events and the boss it has just
    // set.
    ScheduleTimers();
}

void GuildEventManager::OnLoadFailed()
{
    pendingLoad.reset();
    loaded = false;
    // The first failure tries again at once; from the second in a row, the next try waits for the
    // timer. The count also releases Initialize, and only a reply resets it.
    if (++exceptionCount > 1)
        ScheduleTimers();
    else
        LoadGuildEvents();
}

void GuildEventManager::UpdateEvents(const GetGuildEventsResponse& reply)
{
    Notifications changes;
    if (reply.events)
    {
        // Built aside first: if a record throws, for instance over an unreadable time, the old
        // list stays.
        std::vector<GuildEventPtr> newEvents;
        for (const GuildEventDTO& record : *reply.events)
            newEvents.push_back(std::make_shared<GuildEvent>(record));
        events = std::move(newEvents);
        changes.push_back(EventUpdated);
    }
    // The schedule comes first, because the boss, social nodes and node progress below go into the
    // event it makes current.
    UpdateEventSchedule(changes);
    UpdateBossMob(reply.currentBossMob, changes);
    if (reply.socialNodes)
    {
        changes.push_back(SocialNodesUpdated);
        if (currentEvent)
            currentEvent->UpdateSocialNodes(*reply.socialNodes);
    }
    if (reply.nodeProgress)
    {
        changes.push_back(PlayerDataUpdated);
        if (currentEvent)
            currentEvent->UpdateNodeData(*reply.nodeProgress);
    }
    // Sent in reverse of the order noted: when one event gives way to another in a single update,
    // EventEnded goes out before EventStarted, and EventUpdated comes last.
    for (auto kind = changes.rbegin(); kind != changes.rend(); ++kind)
        Send(*kind);
}

void GuildEventManager::UpdateEventSchedule(Notifications& changes)
{
    const DateTime now = Game::GetNow();
    GuildEventPtr previous, current, next;
    // Relies on the list being in order of time: the last finished event ends up as previous, and
    // the search stops at the first one still to come.
    for (const GuildEventPtr& event : events)
    {
        if (event->EndTime() < now)
            previous = event;
        else if (event->StartTime() < now && now < event->EndTime())
            current = event;
        else
        {
            next = event;
            break;
        }
    }

    // A reloaded list holds new objects, so the same event is recognised by its id. It brings no
    // start or end notification, but the new object still gets OnStart below, as it has no stamina
    // manager yet.
    const bool goesOn = current && currentEvent && current->EventID() == currentEvent->EventID();
    if (current && !goesOn)
        changes.push_back(EventStarted);
    if (currentEvent && !goesOn)
        changes.push_back(EventEnded);
    if (current && current != currentEvent)
        current->OnStart();
    if (previous && previous != previousEvent)
        previous->Shutdown();
    previousEvent = previous;
    currentEvent = current;
    nextEvent = next;
}

void GuildEventManager::UpdateBossMob(const std::optional<BossMobEncounterDTO>& update, Notifications& changes)
{
    const BossMob::Encounter encounter = currentEvent ? currentEvent->GetCurrentEncounter() : nullptr;
    if (encounter && !currentBossMob)
        changes.push_back(BossMobStarted);
    if (!encounter && currentBossMob)
        changes.push_back(BossMobEnded);
    // Compared before the update is applied below, while the encounter still has its old points.
    if (update && encounter && encounter->EncounterID() == update->encounterID && encounter->Points() != update->points)
        changes.push_back(BossMobDamaged);
    if (update && currentEvent && currentEvent->GetBossMob())
        currentEvent->GetBossMob()->UpdateBossMob(*update);
    currentBossMob = encounter;
}

void GuildEventManager::ScheduleTimers()
{
    // Polls after the period or at the next start or end, whichever is sooner. With a running
    // event that ends in 2.5 seconds the delay is 2.5, not 5; a moment 0.2 seconds away or already
    // past is raised to the minimum of 1.
    float delay = currentEvent ? ACTIVE_UPDATE_PERIOD : INACTIVE_UPDATE_PERIOD;
    const auto wakeAt = [&delay, now = Game::GetNow()](DateTime time) {
        delay = std::min(delay, static_cast<float>((time - now).TotalSeconds()));
    };
    if (currentEvent)
        wakeAt(currentEvent->EndTime());
    if (nextEvent)
        wakeAt(nextEvent->StartTime());
    if (currentBossMob)
        wakeAt(currentBossMob->EndTime());
    if (const BossMob::Encounter coming = currentEvent ? currentEvent->GetNextEncounter() : nullptr)
        wakeAt(coming->StartTime());
    ScheduleLoad(std::max(delay, MINIMUM_UPDATE_PERIOD));
}

void GuildEventManager::Send(Notification kind)
{
    const Event<>& listeners = callbacks[kind];
    // A listener may register or deregister others while it runs, so the loop uses a copy. One
    // removed meanwhile fails the Contains check and is skipped; one added waits for the next
    // sending.
    const std::vector<NotificationDelegate> snapshot(listeners.begin(), listeners.end());
    for (auto listener = snapshot.rbegin(); listener != snapshot.rend(); ++listener)
        if (listeners.Contains(*listener))
            Guarded([&] { (*listener)(); });
}

} // namespace glimmets
