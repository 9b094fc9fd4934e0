// Loads a mission tile's battle: villains and bosses at the tile's level, and chests with its rewards.
#pragma once

#include "game/battle/loading/BattleLoader.h"

namespace glimmets
{

class BaseTileData;

class CampaignBattleLoader : public BattleLoader
{
public:
    CampaignBattleLoader(std::shared_ptr<BaseTileData> mission, ArenaTeamData& teamData);

    // Of the battle's first boss.
    std::optional<std::string> BossTag() const;

private:
    void LoadActorAssets() override;
    void SpawnEnemiesFromLayout(int stageIndex) override;
    void SpawnObstacle(const StageLayoutData::ObstaclePlacement& placement, Transform& group,
                       const LevelParent& level) override;

    std::shared_ptr<BaseTileData> missionData;
};

} // namespace glimmets
