// The side of a mission tile that gives things: its two reward lists, and the tables from which its villains and
// obstacles drop loot. Stages count from 0, and a missing table is null.
#pragma once

#include "game/maps/records/TileRecords.h"
#include "game/profile/rewards/WeightedReward.h"

namespace glimmets
{

class TileRewards
{
public:
    using Drops = std::shared_ptr<WeightedReward>;
    /// Amounts by reward id.
    using RolledRewards = OrderedMap<std::string, int>;

    static constexpr std::string_view TREASURE_CHEST_OBSTACLE_ID = "break_treasureChest";
    static constexpr std::string_view SHARD_PREFIX = "GUMMIES.SHARD_";

    /// Rolled once for each battle; null when the tile has none.
    const RolledRewards* GetRepeatRewards() { return Roll(repeatRewards); }

    Drops GetVillainRewards(int stage) const { return ForStage(monsterRewardByStage, stage, defaultMonsterReward); }
    Drops GetObstacleRewards(int stage) const { return ForStage(obstacleRewardByStage, stage, defaultObstacleReward); }
    Drops GetObstaclePowerup(int /*stage*/) const { return defaultObstaclePowerup; }
    Drops GetAllSpecificObstableRewards(const std::string& obstacleId) const;
    /// One roll of that obstacle's table.
    std::optional<RewardedItem> GetSpecificObstableReward(const std::string& obstacleId) const;
    /// The hero whose shards the treasure chest holds.
    const OptionalText& HeroTagRewardedByTreasureChest() const { return treasureChestHero; }

protected:
    /// False when a definition is invalid.
    bool LoadRewards(const BaseTileDTO& tileInfo);
    /// Forgets the rolled amounts and the drop counts.
    void ResetRewards();
    const RolledRewards* RollFirstWinRewards() { return Roll(firstTimeWinRewards); }

    /// Without the power-ups.
    std::set<std::string> allPossibleRewards;
    std::set<std::string> firstWinOnlyPossibleRewards;

private:
    struct Prizes
    {
        std::shared_ptr<RewardList> list;
        RolledRewards rolled;
    };

    static const RolledRewards* Roll(Prizes& prizes);
    static Drops ForStage(const std::map<int, Drops>& byStage, int stage, const Drops& fallback);

    bool LoadList(const std::optional<RewardListDefinitionDTO>& definition, Prizes& prizes);
    bool LoadDrops(const std::optional<WeightedRewardDefinitionDTO>& definition, Drops& drops);
    bool LoadSpecificObstacles(const BaseTileDTO& tileInfo);
    bool LoadOverrides(const BaseTileDTO& tileInfo);
    void AddPossibleReward(const std::string& id);

    Prizes firstTimeWinRewards;
    Prizes repeatRewards;
    Drops defaultMonsterReward;
    Drops defaultObstacleReward;
    Drops defaultObstaclePowerup;
    std::map<int, Drops> monsterRewardByStage;
    std::map<int, Drops> obstacleRewardByStage;
    std::map<std::string, Drops> obstacleSpecificRewards;
    OptionalText treasureChestHero;
};

} // namespace glimmets
