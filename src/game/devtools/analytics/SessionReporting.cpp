/*
 * Raises an event when the session starts, pauses, resumes and ends. Each goes through
 * ReportSession, which makes its objects afresh, so the events show how the player's totals
 * changed in between. The session object counts heroes and adds up the stored mission records by
 * kind of tile. The records only name their tiles, so the battle data must be loaded before they
 * can be sorted.
 */
#include "game/devtools/analytics/SessionReporting.h"

#include "game/battle/BattleManager.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/heroes/GlimmetManager.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/maps/data/Tiles.h"
#include "game/net/NetworkManager.h"
#include "game/publisher/AmbServer.h"

namespace glimmets::Reporting
{
namespace
{

/// What the player has done on the tiles of one world.
struct Totals
{
    Json::Object Results() const { return {{"won", won}, {"lost", lost}, {"surrender", surrendered}}; }

    std::int64_t won = 0;
    std::int64_t lost = 0;
    std::int64_t surrendered = 0;
    std::int64_t seen = 0;
    std::int64_t complete = 0;
    // Stays -1 when no record counts, because 0 is a real tile index.
    int reached = -1;
};

// Only records whose tile is of the given type count. One with 2 wins and 1 loss adds 2 to won, 1
// to lost, and 1 each to seen and complete. One with a single surrender adds to surrendered and
// can raise reached, but is not seen.
template <class Tile>
Totals SumUp(const BattleDataManager& battleData)
{
    Totals totals;
    for (const auto& record : NetworkManager::DataServer()->PlayerData().GetProfileDatasByType<MissionProfileData>())
    {
        const auto tile = std::dynamic_pointer_cast<Tile>(battleData.GetTile(record->InstanceId()));
        // Drops records of other tile types, of unknown tiles and of tiles that were never fought
        // on.
        if (!tile || record->Wins() + record->Losses() + record->Surrenders() == 0)
            continue;
        totals.won += record->Wins();
        totals.lost += record->Losses();
        totals.surrendered += record->Surrenders();
        totals.seen += record->Wins() + record->Losses() > 0;
        totals.complete += record->Wins() > 0;
        totals.reached = std::max(totals.reached, tile->Parent().GetTileIndex(tile->Id()));
    }
    return totals;
}

Json CountHeroes()
{
    const std::vector<std::string> owned = GlimmetManager::Instance().GetOwnedHeroTags();
    auto locked = Database::Instance().GetItem<ActorsDatabaseItem>().GetAllActorTagsForCategory(ActorCategory::Hero);
    // Starts from every hero in the database and removes the owned ones; what is left is locked.
    std::erase_if(locked, [&](const std::string& tag) { return std::ranges::count(owned, tag) > 0; });
    return Json::Object{{"unlocked", static_cast<int>(owned.size())}, {"locked", static_cast<int>(locked.size())}};
}

void ReportSession(const char* eventName)
{
    Report(eventName, {PlayerStatsZRVObject(), SessionZRVObject(), GuildEventZRVObject()});
}

} // namespace

REGISTER_TYPE(SessionReporting, Component);

SessionZRVObject::SessionZRVObject() : ZRVObject("session", {{"heroes", CountHeroes()}})
{
    // Before the battle data is loaded, the object carries the hero counts alone.
    const BattleDataManager* battleData = BattleManager::Data();
    if (!battleData || !battleData->IsLoaded())
        return;
    Add("pve", SumUp<CampaignTileData>(*battleData).Results());

    const Totals towers = SumUp<TowersTileData>(*battleData);
    ZRVObject tower("tower", towers.Results());
    tower.Add("reached", towers.reached);
    ZRVObject events("events");
    events.Add(tower);
    events.Add("daily", Absent({"tower_reached"}));
    events.Add("pvp", Json::Object{});
    events.Add("quest", Json::Object{{"seen", towers.seen}, {"complete", towers.complete}});
    Add(events);
}

void SessionReporting::AwakeDerived()
{
    // The object has to survive scene changes, or the pause and quit callbacks below would stop
    // with its first scene.
    KeepAcrossScenes(GetObject());
    ReportSession("session_start");
}

void SessionReporting::OnApplicationPause(bool paused)
{
    // The callback serves both directions: true on leaving the game, false on coming back.
    ReportSession(paused ? "session_background" : "session_foreground");
}

void SessionReporting::OnApplicationQuit()
{
    ReportSession("session_end");
}

} // namespace glimmets::Reporting
