#include "game/battle/loading/CampaignBattleLoader.h"

#include "game/actors/creation/UnitConfigurations.h"
#include "game/battle/loot/TreasureChest.h"
#include "game/battle/model/ArenaTeam.h"
#include "game/maps/data/BaseTileData.h"

namespace glimmets
{
namespace
{

LoadActorContext InElement(const std::string& element)
{
    LoadActorContext context;
    context.Add(ElementContextItem(element));
    return context;
}

} // namespace

CampaignBattleLoader::CampaignBattleLoader(std::shared_ptr<BaseTileData> mission, ArenaTeamData& teamData)
    : BattleLoader(Require(mission->LayoutData(), "battle layout"), teamData, ActorFilterType::Combat),
      missionData(std::move(mission))
{
    missionData->Reset();
}

std::optional<std::string> CampaignBattleLoader::BossTag() const
{
    for (int i = 0; i < LayoutData().StageCount(); ++i)
        if (const auto& bosses = LayoutData().Stage(i).bosses; !bosses.empty())
            return bosses.front().tag;
    return std::nullopt;
}

void CampaignBattleLoader::LoadActorAssets()
{
    for (int i = 0; i < LayoutData().StageCount(); ++i)
        LoadStageActors(LayoutData().Stage(i));
    LoadPlayerHeroes();
}

void CampaignBattleLoader::LoadStageActors(const StageLayoutData& stage) const
{
    for (const auto& villain : stage.villains)
        LoadActor(villain.tag, InElement(villain.element.empty() ? OwnElementOf(villain.tag) : villain.element));
    for (const auto& boss : stage.bosses)
        LoadActor(boss.tag, InElement(OwnElementOf(boss.tag)));
    for (const auto& obstacle : stage.obstacles)
        LoadActor(obstacle.tag, InElement(obstacle.element));
    for (const auto& powerUp : stage.powerups)
        LoadActor(powerUp.tag);
}

void CampaignBattleLoader::SpawnEnemiesFromLayout(int stageIndex)
{
    const StageLayoutData& stage = LayoutData().Stage(stageIndex);
    const int level = missionData->LevelRating();
    const auto& team = teamData.EnemyTeam();
    Transform& group = CreateGroup(fmt::format("Villains [Stage {0}]", stageIndex), stageIndex);
    for (const auto& villain : stage.villains)
        SpawnMember(*team, villain.tag, ActorCategory::Villain,
                    std::make_shared<VillainActorConfiguration>(villain, level, team, group, group.Position()));
    for (const auto& boss : stage.bosses)
    {
        team->AssignLeader(boss.tag);
        SpawnMember(
            *team, boss.tag, ActorCategory::Villain,
            std::make_shared<BossActorConfiguration>(boss, level, team, group, group.Position(), boss.recurringInfo));
    }
    AnnounceTeam(team);
}

void CampaignBattleLoader::SpawnObstacle(const StageLayoutData::ObstaclePlacement& placement, Transform& group,
                                         const LevelParent& level)
{
    const std::optional<RewardedItem> treasure =
        placement.tag == treasureChestTag ? missionData->GetSpecificObstableReward(treasureChestTag) : std::nullopt;
    if (!treasure)
        return BattleLoader::SpawnObstacle(placement, group, level);
    Spawn(treasureChestTag, ActorCategory::Obstacle,
          TreasureChestConfiguration(*treasure, placement.position + group.Position(), placement.rotation, group));
}

} // namespace glimmets
