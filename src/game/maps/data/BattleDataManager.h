// Holds the worlds for the whole run, and finds their tiles by id and by what they give.
#pragma once

#include "game/maps/data/BaseMapData.h"
#include "game/maps/data/WorldData.h"

namespace glimmets
{

class BattleDataManager : public Tracked
{
public:
    using WorldTable = OrderedMap<EWorldType, std::shared_ptr<BaseWorldData>>;

    BattleDataManager();

    /// Reads the cache, one world a frame.
    Routine Load();
    bool IsLoaded() const { return isLoaded; }

    const WorldTable& Worlds() const { return worlds; }
    BaseWorldData& World(EWorldType type) const { return *worlds.at(type); }
    /// In any world; null when there is none.
    std::shared_ptr<BaseMapData> FindMap(const std::string& mapId) const;

    bool TileExists(const std::string& tileId) const { return tilesById.contains(tileId); }
    /// Null when there is none.
    std::shared_ptr<BaseTileData> GetTile(const std::string& tileId) const;
    BaseTileData::List GetAllTilesEnumerator() const { return tilesById.Values(); }
    /// The ids of the tiles that can give it.
    std::vector<std::string> GetAllTilesRewardingEnumerator(const std::string& rewardId) const;

    std::optional<std::string> GetTileUnlockingNextCampaign(const std::string& campaignID) const;
    /// The id of the first campaign map that has not been left behind; absent when all have.
    std::optional<std::string> GetHighestPlayableCampaign() const;
    bool IsTowerAvailable(const std::string& towerMapID) const;
    /// False for a tile of a closed tower.
    bool ShouldTileBeDisplayed(const std::string& tileId) const;

private:
    void BuildIndexes();

    WorldTable worlds;
    BaseMapData::TileTable tilesById;
    std::map<std::string, std::vector<std::string>> tileIdsByReward;
    bool isLoaded = false;
};

} // namespace glimmets
