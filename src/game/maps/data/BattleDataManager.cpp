/*
 * Loads the campaign, guild and tower worlds one after another, then builds two indexes over their
 * tiles: by tile id, and from reward id to tile ids. Tile lookups read these indexes, so they find
 * nothing until loading has finished, while map lookups go through the worlds themselves. Campaign
 * progress and tower availability are worked out afresh on each call.
 */
#include "game/maps/data/BattleDataManager.h"

#include "game/maps/data/TowersMapData.h"

namespace glimmets
{

BattleDataManager::BattleDataManager()
    : worlds{{EWorldType::Campaign, std::make_shared<CampaignWorldData>()},
             {EWorldType::Guilds, std::make_shared<GuildsWorldData>()},
             {EWorldType::Towers, std::make_shared<TowersWorldData>()}}
{
}

Routine BattleDataManager::Load()
{
    for (const auto& [type, world] : worlds)
    {
        world->Load();
        // Gives the frame back after each world, so other code can run while isLoaded is still
        // false.
        co_await NextFrame();
    }
    BuildIndexes();
    isLoaded = true;
}

// Both tables are cleared first, so a repeated load does not list tiles twice. The reward index is
// filled from the finished id table, which holds one tile per id, so a tile passed over as a
// duplicate adds no rewards.
void BattleDataManager::BuildIndexes()
{
    tilesById.clear();
    for (const auto& [type, world] : worlds)
    {
        for (const auto& map : world->Maps().GetValueEnumerator())
            map->AddTilesToTable(tilesById);
    }
    tileIdsByReward.clear();
    for (const auto& [id, tile] : tilesById)
        tile->AddTileRewardsToTable(tileIdsByReward);
}

std::shared_ptr<BaseMapData> BattleDataManager::FindMap(const std::string& mapId) const
{
    for (const auto& [type, world] : worlds)
    {
        if (std::shared_ptr<BaseMapData> map = world->FindMap(mapId))
            return map;
    }
    return nullptr;
}

std::shared_ptr<BaseTileData> BattleDataManager::GetTile(const std::string& tileId) const
{
    const auto* tile = tilesById.Find(tileId);
    return tile ? *tile : nullptr;
}

std::vector<std::string> BattleDataManager::GetAllTilesRewardingEnumerator(const std::string& rewardId) const
{
    const auto found = tileIdsByReward.find(rewardId);
    return found == tileIdsByReward.end() ? std::vector<std::string>{} : found->second;
}

std::optional<std::string> BattleDataManager::GetTileUnlockingNextCampaign(const std::string& campaignID) const
{
    for (const auto& tile : World(EWorldType::Campaign).Maps()[campaignID]->TilesList())
    {
        // The first tile that names a map to show on victory counts as the exit of this campaign.
        if (!tile->MapToShowOnVictory().empty())
            return tile->Id();
    }
    return std::nullopt;
}

std::optional<std::string> BattleDataManager::GetHighestPlayableCampaign() const
{
    for (const std::string& mapId : World(EWorldType::Campaign).Maps().GetKeyEnumerator())
    {
        const std::optional<std::string> exit = GetTileUnlockingNextCampaign(mapId);
        // A map without an exit tile cannot be left behind, so the search ends there at the
        // latest.
        if (!exit || !tilesById.at(*exit)->IsWon())
            return mapId;
    }
    return std::nullopt;
}

bool BattleDataManager::IsTowerAvailable(const std::string& towerMapID) const
{
    // An unknown id gives a null map, and the cast keeps it null, so the answer is false.
    const auto tower = std::dynamic_pointer_cast<TowersMapData>(World(EWorldType::Towers).FindMap(towerMapID));
    return tower && tower->IsAvailable();
}

bool BattleDataManager::ShouldTileBeDisplayed(const std::string& tileId) const
{
    // The cast is null for a tile whose map is not a tower, and such a tile is always displayed.
    const auto* tower = dynamic_cast<const TowersMapData*>(&tilesById.at(tileId)->Parent());
    return !tower || tower->IsAvailable();
}

} // namespace glimmets
