/*
 * Creates the campaign, tower and guild tiles through one shared path: load the record for the
 * map's world type, construct the tile, initialize it, and return null if any step fails. The tile
 * kinds differ in their record type and in where star objectives and points come from. Guild tiles
 * also take their won state from the running guild event and not from the player's mission record.
 */
#include "game/maps/data/Tiles.h"

#include "game/maps/cache/BattleDataFileCache.h"
#include "game/maps/data/BaseMapData.h"
#include "game/maps/data/WorldData.h"
#include "game/social/events/GuildEventManager.h"

namespace glimmets
{
namespace
{

template <class Record>
std::optional<Record> LoadTileDTO(const BaseMapData& map, const std::string& tileId)
{
    auto record = BattleDataFileCache::Instance().LocalFiles().LoadTileDTO<Record>(map.Parent().WorldType(), tileId);
    // A record stored under this id but carrying another is treated as missing.
    return record && record->id == tileId ? record : std::nullopt;
}

template <class Tile, class Record>
std::shared_ptr<Tile> Build(BaseMapData& parent, const TileRefDTO& tileRef, bool isBoss)
{
    const std::optional<Record> record = LoadTileDTO<Record>(parent, tileRef.tileId);
    if (!record)
        return nullptr;
    const auto tile = std::make_shared<Tile>(parent, tileRef, *record, isBoss);
    // Initialize runs after construction because it is virtual and can fail. A tile that fails is
    // destroyed here, as nothing else owns it.
    return tile->Initialize(tileRef, *record) ? tile : nullptr;
}

} // namespace

CampaignTileData::CampaignTileData(BaseMapData& parent, const TileRefDTO& tileRef, const CampaignTileDTO& tileInfo,
                                   bool isBoss)
    : BaseTileData(parent, tileRef, tileInfo, isBoss)
{
    objectives = tileInfo.starObjectives;
    // Campaign points are the defaults of StarPointsDTO, not values from the record.
    starPoints = StarPointsDTO{};
}

std::shared_ptr<CampaignTileData> CampaignTileData::Create(BaseMapData& parent, const TileRefDTO& tileRef, bool isBoss)
{
    return Build<CampaignTileData, CampaignTileDTO>(parent, tileRef, isBoss);
}

std::shared_ptr<TowersTileData> TowersTileData::Create(BaseMapData& parent, const TileRefDTO& tileRef, bool isBoss)
{
    return Build<TowersTileData, TowersTileDTO>(parent, tileRef, isBoss);
}

GuildsTileData::GuildsTileData(BaseMapData& parent, const TileRefDTO& tileRef, const GuildsTileDTO& tileInfo,
                               bool isBoss)
    : BaseTileData(parent, tileRef, tileInfo, isBoss), tileType(tileInfo.eventTileType),
      socialKeysRequired(tileInfo.socialKeysRequired), unlockDurationMinutes(tileInfo.unlockDurationMinutes),
      socialCurrencyRequired(tileInfo.socialCurrencyRequired)
{
    objectives = tileInfo.starObjectives;
    starPoints = tileInfo.starPoints;
}

std::shared_ptr<GuildsTileData> GuildsTileData::Create(BaseMapData& parent, const TileRefDTO& tileRef, bool isBoss)
{
    return Build<GuildsTileData, GuildsTileDTO>(parent, tileRef, isBoss);
}

bool GuildsTileData::IsWon() const
{
    const GuildEventPtr event = GuildEventManager::RunningEvent();
    // With no event running the tile counts as not won, whatever happened in earlier events.
    return event && event->IsNodeWon(Id());
}

void GuildsTileData::Reset()
{
    BaseTileData::Reset();
    // Taken before the battle and kept, because IsWon changes its answer once the event counts the
    // new win. Reset therefore has to run before each battle.
    wasWonWhenPrepared = IsWon();
}

} // namespace glimmets
