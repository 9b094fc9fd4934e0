/*
 * Turns a tile's reward definitions into lists and weighted tables, and collects on the way the
 * ids they can give. Loading runs once per source, the first-win list leading, and stops at the
 * first invalid definition. During a battle the two lists are rolled on demand and their amounts
 * kept until the reset, while drop tables are handed out as shared pointers.
 */
#include "game/maps/data/TileRewards.h"

#include "engine/core/Strings.h"

namespace glimmets
{

// On failure the members filled so far stay as they are, so the tile must then be discarded.
bool TileRewards::LoadRewards(const BaseTileDTO& tileInfo)
{
    allPossibleRewards.clear();
    if (!LoadList(tileInfo.firstWinRewards, firstTimeWinRewards))
        return false;
    // Each later source takes its ids out of these again.
    firstWinOnlyPossibleRewards = allPossibleRewards;

    if (tileInfo.obstaclePowerups)
    {
        // Created directly and not through LoadDrops, which would add the ids to the possible
        // rewards.
        defaultObstaclePowerup = WeightedReward::Create(*tileInfo.obstaclePowerups);
        if (!defaultObstaclePowerup)
            return false;
    }
    return LoadList(tileInfo.repeatRewards, repeatRewards) && LoadDrops(tileInfo.randomRewards, defaultMonsterReward) &&
           LoadDrops(tileInfo.obstacleRewards, defaultObstacleReward) && LoadSpecificObstacles(tileInfo) &&
           LoadOverrides(tileInfo);
}

bool TileRewards::LoadList(const std::optional<RewardListDefinitionDTO>& definition, Prizes& prizes)
{
    if (!definition)
        return true;
    prizes.list = RewardList::Create(*definition);
    if (!prizes.list)
        return false;
    for (const RewardListEntry& entry : *prizes.list)
        AddPossibleReward(entry.Id());
    return true;
}

bool TileRewards::LoadDrops(const std::optional<WeightedRewardDefinitionDTO>& definition, Drops& drops)
{
    // A source that is not defined counts as success and leaves its table null.
    if (!definition)
        return true;
    drops = WeightedReward::Create(*definition);
    if (!drops)
        return false;
    for (const std::string& id : drops->GetAllPossibleIdsEnumerator())
        AddPossibleReward(id);
    return true;
}

bool TileRewards::LoadSpecificObstacles(const BaseTileDTO& tileInfo)
{
    for (const auto& [obstacleId, definition] : tileInfo.specificObstacleRewards)
    {
        if (!LoadDrops(definition, obstacleSpecificRewards[obstacleId]))
            return false;
    }
    treasureChestHero.reset();
    if (const Drops chest = GetAllSpecificObstableRewards(std::string(TREASURE_CHEST_OBSTACLE_ID)))
    {
        for (const std::string& id : chest->GetAllPossibleIdsEnumerator())
        {
            // The rest of the id after the prefix, in lower case, becomes the hero:
            // "GUMMIES.SHARD_Abc" gives "abc". If the chest holds several shard ids, the last one
            // read wins.
            if (id.starts_with(SHARD_PREFIX))
                treasureChestHero = Strings::ToLower(id.substr(SHARD_PREFIX.size()));
        }
    }
    return true;
}

bool TileRewards::LoadOverrides(const BaseTileDTO& tileInfo)
{
    return std::ranges::all_of(tileInfo.overrides, [this](const StageRewardOverrideDTO& stage) {
        // Indexing makes an entry even when the stage defines only one of the two tables. The
        // other stays null, and ForStage then falls back to the default.
        return LoadDrops(stage.randomRewards, monsterRewardByStage[stage.stageId]) &&
               LoadDrops(stage.obstacleRewards, obstacleRewardByStage[stage.stageId]);
    });
}

void TileRewards::AddPossibleReward(const std::string& id)
{
    if (!id.empty())
        allPossibleRewards.insert(id);
    // If the first win gives A and B and the repeat list gives B, only A remains as a first-win
    // reward.
    firstWinOnlyPossibleRewards.erase(id);
}

void TileRewards::ResetRewards()
{
    firstTimeWinRewards.rolled.clear();
    repeatRewards.rolled.clear();
    const auto reset = [](const Drops& drops) {
        if (drops)
            drops->Reset();
    };
    for (const Drops& drops : {defaultMonsterReward, defaultObstacleReward, defaultObstaclePowerup})
        reset(drops);
    for (const auto& [stage, drops] : monsterRewardByStage)
        reset(drops);
    for (const auto& [stage, drops] : obstacleRewardByStage)
        reset(drops);
    for (const auto& [obstacleId, drops] : obstacleSpecificRewards)
        reset(drops);
}

const TileRewards::RolledRewards* TileRewards::Roll(Prizes& prizes)
{
    // Ruling out an empty list here lets an empty result below mean "not rolled yet".
    if (!prizes.list || prizes.list->Count() == 0)
        return nullptr;
    if (prizes.rolled.empty())
    {
        // Entries with the same id are added up: 5 and 3 of one reward become 8. The returned
        // pointer refers to this stored result, which ResetRewards empties.
        for (const RewardListEntry& entry : *prizes.list)
            prizes.rolled[entry.Id()] += entry.GetReward().Amount;
    }
    return &prizes.rolled;
}

TileRewards::Drops TileRewards::ForStage(const std::map<int, Drops>& byStage, int stage, const Drops& fallback)
{
    const auto found = byStage.find(stage);
    return found != byStage.end() && found->second ? found->second : fallback;
}

TileRewards::Drops TileRewards::GetAllSpecificObstableRewards(const std::string& obstacleId) const
{
    const auto found = obstacleSpecificRewards.find(obstacleId);
    return found == obstacleSpecificRewards.end() ? nullptr : found->second;
}

std::optional<RewardedItem> TileRewards::GetSpecificObstableReward(const std::string& obstacleId) const
{
    const Drops drops = GetAllSpecificObstableRewards(obstacleId);
    return drops ? drops->RollReward() : std::nullopt;
}

} // namespace glimmets
