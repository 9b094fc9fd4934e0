/*
 * Supplies what a mission adds to a battle: its layout, its level rating as the base level of the
 * enemies, and the rewards that decide which chests stay chests. The base loader calls the
 * overrides while it prepares assets and stages.
 */
#include "game/battle/loading/CampaignBattleLoader.h"

#include "game/battle/loot/TreasureChest.h"
#include "game/maps/data/BaseTileData.h"

namespace glimmets
{
// The base is initialised before missionData, so mission is still intact when its layout is read.
CampaignBattleLoader::CampaignBattleLoader(std::shared_ptr<BaseTileData> mission, ArenaTeamData& teamData)
    : BattleLoader(Require(mission->LayoutData(), "battle layout"), teamData, ActorFilterType::Combat),
      missionData(std::move(mission))
{
    missionData->Reset();
}

// Searches the stages in order, so a boss in stage 1 counts only if stage 0 has none.
std::optional<std::string> CampaignBattleLoader::BossTag() const
{
    for (int i = 0; i < LayoutData().StageCount(); ++i)
        if (const auto& bosses = LayoutData().Stage(i).bosses; !bosses.empty())
            return bosses.front().tag;
    return std::nullopt;
}

void CampaignBattleLoader::LoadActorAssets()
{
    LoadLayoutActors();
    LoadPlayerHeroes();
}

void CampaignBattleLoader::SpawnEnemiesFromLayout(int stageIndex)
{
    SpawnVillainsFromLayout(stageIndex, missionData->LevelRating());
}

void CampaignBattleLoader::SpawnObstacle(const StageLayoutData::ObstaclePlacement& placement, Transform& group,
                                         const LevelParent& level)
{
    const std::optional<RewardedItem> treasure =
        placement.tag == treasureChestTag ? missionData->GetSpecificObstableReward(treasureChestTag) : std::nullopt;
    // Without a reward the base version takes over, which turns a chest into a crate.
    if (!treasure)
        return BattleLoader::SpawnObstacle(placement, group, level);
    Spawn(treasureChestTag, ActorCategory::Obstacle,
          TreasureChestConfiguration(*treasure, placement.position + group.Position(), placement.rotation, group));
}

} // namespace glimmets
