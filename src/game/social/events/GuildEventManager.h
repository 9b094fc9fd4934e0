#pragma once

#include "game/foundation/SingletonBehavior.h"
#include "game/social/events/GuildEvent.h"

namespace glimmets
{

class ITransaction;
struct GetGuildEventsResponse;

/// Keeps the guild events current by polling the server, and tells its listeners what has changed.
class GuildEventManager : public SpawningSingletonBehavior<GuildEventManager>
{
public:
    enum class Notification
    {
        EventUpdated,
        EventStarted,
        EventEnded,
        BossMobStarted,
        BossMobEnded,
        BossMobDamaged,
        SocialNodesUpdated,
        PlayerDataUpdated
    };
    using NotificationDelegate = Callback;

    /// The current event, without making a manager where there is none.
    static GuildEventPtr RunningEvent() { return Exists() ? Instance().GetCurrentEvent() : nullptr; }

    /// Ends with the first reply, or without events when two loads in a row have failed.
    Routine Initialize();
    void Shutdown();

    // Null when there is no such event.
    const GuildEventPtr& GetCurrentEvent() const { return currentEvent; }
    const GuildEventPtr& GetNextEvent() const { return nextEvent; }
    const GuildEventPtr& GetPreviousEvent() const { return previousEvent; }
    const GuildEventPtr& GetCurrentOrPreviousEvent() const { return currentEvent ? currentEvent : previousEvent; }
    GuildEventPtr GetEventById(int id) const;
    std::vector<GuildEventOfferGroup> GetCurrentOffersGroups() const;

    /// The last to register is the first to be called.
    void RegisterCallback(Notification kind, NotificationDelegate callback) { callbacks[kind] += std::move(callback); }
    void DeregisterCallback(Notification kind, const NotificationDelegate& callback) { callbacks[kind] -= callback; }

    /// Loads as soon as the network hub is free.
    void LoadGuildEvents();
    /// In place of any load that is waiting.
    void ScheduleLoad(float delay);

    // What the player has done is shown at once, ahead of the next poll.
    void OnSocialNodeActivated(const std::string& id, const std::string& startTime, const std::string& endTime);
    void OnBossMobDamaged(int damage);
    void OnNodeUpdated(const std::string& id, const NodeProgressDTO& progress);
    void OnNodesUpdated() { LoadGuildEvents(); }

    void Update() override;

private:
    using Notifications = std::vector<Notification>;

    void OnEnableDerived() override { KeepAcrossScenes(GetObject()); }

    void OnLoaded(const GetGuildEventsResponse& reply);
    void OnLoadFailed();
    void UpdateEvents(const GetGuildEventsResponse& reply);
    void UpdateEventSchedule(Notifications& changes);
    void UpdateBossMob(const std::optional<BossMobEncounterDTO>& update, Notifications& changes);
    void ScheduleTimers();
    void Send(Notification kind);

    bool loaded = false;
    std::int64_t lastUpdateTime = 0;
    std::vector<GuildEventPtr> events;
    BossMob::Encounter currentBossMob;
    GuildEventPtr previousEvent;
    GuildEventPtr currentEvent;
    GuildEventPtr nextEvent;
    /// Set while a reply is awaited; the handle goes empty when the hub gives the request up.
    std::optional<Handle<ITransaction>> pendingLoad;
    /// Failed loads in a row.
    int exceptionCount = 0;
    std::map<Notification, Event<>> callbacks;
};

ENUM_NAMES(GuildEventManager::Notification, EventUpdated, EventStarted, EventEnded, BossMobStarted, BossMobEnded,
           BossMobDamaged, SocialNodesUpdated, PlayerDataUpdated)

} // namespace glimmets
