/*
 * Turns announced game events into completed daily missions. A table from XML leads from event
 * name to mission id; Initialize subscribes to the events of missions still open, and the handler
 * finds the mission again by the event's name. Won campaign battles come in through
 * CallMissionCompleteEvents, which announces an event when the day's count of wins reaches certain
 * numbers.
 */
#include "game/profile/daily/DailyMissionsEventManager.h"

#include "engine/core/Strings.h"
#include "game/data/Database.h"
#include "game/foundation/EventManager.h"
#include "game/maps/data/Tiles.h"
#include "game/profile/daily/DailyMissionsManager.h"
#include "game/profile/daily/DailyMissionsProfileDataManager.h"
#include "game/ui/global/GlobalUI.h"

namespace glimmets
{

namespace
{

constexpr std::pair<int, const char*> WinEvents[] = {
    {1, "DailyMissions.PlayBattle"}, {5, "DailyMissions.Play5Battles"}, {10, "DailyMissions.Play10Battles"}};

// Names are looked up exactly as they come, so they must be in lower case like the keys.
const OrderedMap<std::string, std::string>& MissionByEvent()
{
    return Database::Instance().GetItem<DailyMissionEventDatabaseItem>().MissionByEventTable();
}

} // namespace

REGISTER_DATABASE_ITEM(DailyMissionEventDatabaseItem, "Data/Database/XML/DailyMissionsEventData.xml");

void DailyMissionEventDatabaseItem::LoadFromXML(const XmlNode& node)
{
    for (const XmlNode& mission : node.Elements("Mission"))
        missionByEvent.Add(Strings::ToLower(mission.RequireAttribute("event")), mission.RequireAttribute("id"));
}

void DailyMissionsEventManager::Initialize()
{
    // A mission without a state in the player's record counts as not complete and is subscribed
    // too.
    for (const auto& [eventName, missionId] : MissionByEvent())
        if (!DailyMissionsManager::Instance().IsDailyMissionComplete(missionId))
            EventManager::RegisterToEvent(
                eventName, {this, [this](const std::string& name, const EventArgs*) { OnDailyMissionEvent(name); }});
}

void DailyMissionsEventManager::OnDailyMissionEvent(const std::string& eventName)
{
    DailyMissionsManager& missions = DailyMissionsManager::Instance();
    const std::string& missionId = MissionByEvent().at(eventName);
    // The subscription outlives the completion, so this is asked again for each event; otherwise a
    // finished mission would be announced once more.
    if (!missions.DoesDailyMissionExist(missionId) || missions.IsDailyMissionComplete(missionId))
        return;
    // A repeatable mission is counted by its announcement, and completes at its goal.
    if (missions.GetNumRepeatable(missionId) == "0")
        missions.MissionComplete(missionId);
    if (GlobalUI::Exists())
        GlobalUI::Instance().EnqueueTrackerMessage(missionId);
}

void DailyMissionsEventManager::CallMissionCompleteEvents(const BaseTileData* tileData) const
{
    if (!dynamic_cast<const CampaignTileData*>(tileData))
        return;
    const int wins = DailyMissionsProfileDataManager::Instance().GetBattleWins(tileData);
    // Equality, not "at least", makes each goal fire once as the count rises by one: the fifth win
    // announces only Play5Battles, the sixth nothing.
    for (const auto& [count, eventName] : WinEvents)
        if (count == wins)
            EventManager::NotifyEvent(eventName);
}

} // namespace glimmets
