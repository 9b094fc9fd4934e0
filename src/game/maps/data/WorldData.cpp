/*
 * Fills a world from the local file cache. Load fetches the world's record, and LoadMaps then goes
 * through its map references in order and has the derived world build each one. Those overrides
 * only pick a map class and a record type for Build, which reads the record and passes it to the
 * class's Create. A null from any of these steps ends the load at that map.
 */
#include "game/maps/data/WorldData.h"

#include "engine/io/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/maps/cache/BattleDataFileCache.h"
#include "game/maps/data/TowersMapData.h"

namespace glimmets
{
namespace
{

constexpr const char* ShowDebugMapsKey = "Cheat.ShowDebugMaps";

bool ShowsDebugMaps()
{
    return Preferences::GetInt(ShowDebugMapsKey) == 1;
}

template <class Record>
std::optional<Record> LoadMapDTO(EWorldType worldType, const std::string& mapId)
{
    auto record = BattleDataFileCache::Instance().LocalFiles().LoadMapDTO<Record>(worldType, mapId);
    // A record that carries another id than the one asked for counts as missing.
    return record && record->id == mapId ? record : std::nullopt;
}

template <class Map, class Record>
std::shared_ptr<BaseMapData> Build(BaseWorldData& world, const MapRefDTO& mapRef)
{
    const std::optional<Record> record = LoadMapDTO<Record>(world.WorldType(), mapRef.mapId);
    return record ? Map::Create(world, mapRef.minLevel, *record) : nullptr;
}

} // namespace

CHEAT_VALUE("Test Modes/Show Debug Maps", BaseWorldData::CheatShowDebugMaps);

void BaseWorldData::Load()
{
    maps.Clear();
    std::optional<WorldDTO> record = BattleDataFileCache::Instance().LocalFiles().LoadWorldDTO(worldType);
    if (!record)
        return;
    dto = std::move(*record);
    isLoaded = LoadMaps();
}

bool BaseWorldData::LoadMaps()
{
    for (const MapRefDTO& mapRef : dto.maps)
    {
        // An id that is already in the table gives null here, so a repeated reference ends the
        // load just as a map that cannot be built does.
        const std::shared_ptr<BaseMapData> map = maps.ContainsKey(mapRef.mapId) ? nullptr : LoadMap(mapRef);
        if (!map)
            return false;
        // The check comes after the build, so a broken debug map fails the load even when it would
        // have stayed hidden.
        if (!map->IsDebugOnly() || ShowsDebugMaps())
            maps.Add(map->Id(), map);
    }
    return true;
}

std::shared_ptr<BaseMapData> BaseWorldData::FindMap(const std::string& mapId) const
{
    return maps.ContainsKey(mapId) ? maps[mapId] : nullptr;
}

#if GLIMMETS_DEVELOPER
bool BaseWorldData::CheatShowDebugMaps(bool change)
{
    // The setting is read while maps load, so a change is saved and the game quits. With `change`
    // false the call only reports the present state.
    if (change)
    {
        Preferences::SetInt(ShowDebugMapsKey, ShowsDebugMaps() ? 0 : 1);
        Preferences::Save();
        FrameLoop::RequestQuit();
    }
    return ShowsDebugMaps();
}
#endif

std::shared_ptr<BaseMapData> CampaignWorldData::LoadMap(const MapRefDTO& mapRef)
{
    return Build<CampaignMapData, CampaignMapDTO>(*this, mapRef);
}

std::shared_ptr<BaseMapData> GuildsWorldData::LoadMap(const MapRefDTO& mapRef)
{
    return Build<GuildsMapData, GuildsMapDTO>(*this, mapRef);
}

std::shared_ptr<BaseMapData> TowersWorldData::LoadMap(const MapRefDTO& mapRef)
{
    return Build<TowersMapData, TowersMapDTO>(*this, mapRef);
}

} // namespace glimmets
