/*
 * Puts together the data of one battle, with a constructor for each kind: mission, player match or
 * liberation. Each of them delegates to the default constructor for the auto-play controller and
 * the tracker, then chooses the loader and the rules. The kind is stored nowhere by itself: it is
 * read from the type of missionData or from the presence of pvpData.
 */
#include "game/battle/model/ArenaData.h"

#include "game/battle/loading/CampaignBattleLoader.h"
#include "game/battle/loading/PvpBattleLoader.h"
#include "game/battle/loot/LootGenerators.h"
#include "game/battle/rules/AutoPlayController.h"
#include "game/battle/rules/GameRules.h"
#include "game/battle/stats/ArenaDataTracker.h"
#include "game/data/Database.h"
#include "game/maps/data/Tiles.h"
#include "game/maps/liberation/battle/LiberationBattleLoader.h"

namespace glimmets
{
namespace
{

const RuleSet& RuleSetNamed(const std::string& name)
{
    return Database::Instance().GetItem<GameRulesDatabaseItem>().GetRuleSetByName(name);
}

} // namespace

ArenaData::ArenaData()
    : autoPlayController(std::make_shared<AutoPlayController>(true)), dataTracker(std::make_shared<ArenaDataTracker>())
{
}

ArenaData::ArenaData(std::shared_ptr<BaseTileData> mission) : ArenaData()
{
    missionData = std::move(mission);
    BaseTileData& tile = Require(missionData, "mission tile");
    // Kept under its concrete type as well, because the boss tag and the stage count are read from
    // it here, before just the base pointer remains.
    const auto loader = std::make_shared<CampaignBattleLoader>(missionData, teamData);
    bossTag = loader->BossTag();
    battleLoader = loader;
    stateData.rules = RuleSetNamed(tile.GetRuleSet());
    // The lists grow in step, so the stage index is valid in all of them: three stages fill 0 to 2
    // in each. A stage without a table still gets its generator, which keeps the later indices
    // right.
    for (int stage = 0; stage < loader->LayoutData().StageCount(); ++stage)
    {
        villainPrizeballGenerators.push_back(std::make_shared<PrizeballGenerator>(tile.GetVillainRewards(stage)));
        obstaclePrizeballGenerators.push_back(std::make_shared<PrizeballGenerator>(tile.GetObstacleRewards(stage)));
        obstaclePowerupGenerators.push_back(std::make_shared<PowerupGenerator>(tile.GetObstaclePowerup(stage)));
    }
    // Replaces the controller of the default constructor, which was made with true. Matches and
    // liberation battles keep that one, while a mission depends on its tile.
    autoPlayController = std::make_shared<AutoPlayController>(tile.IsPassivePlayUnlocked());
}

ArenaData::ArenaData(ArenaPvpData match) : ArenaData()
{
    battleLoader = std::make_shared<PvpBattleLoader>(match.opponentSquad, teamData);
    stateData.rules = RuleSetNamed(GameRulesDatabaseItem::DefaultRuleSet);
    // The match is moved last, because the loader above still reads the opponent's squad from it.
    pvpData = std::make_shared<ArenaPvpData>(std::move(match));
}

ArenaData::ArenaData(const LiberationServer::DefendersData& defendersData, const std::string& locationElement)
    : ArenaData()
{
    battleLoader = std::make_shared<LiberationBattleLoader>(defendersData, teamData, locationElement);
    stateData.rules = RuleSetNamed(GameRulesDatabaseItem::DefaultRuleSet);
}

bool ArenaData::IsCampaignBattle() const
{
    // A null missionData casts to null, so the answer is false in battles without a mission; the
    // two checks below work alike.
    return dynamic_cast<const CampaignTileData*>(missionData.get()) != nullptr;
}

bool ArenaData::IsGuildsBattle() const
{
    return dynamic_cast<const GuildsTileData*>(missionData.get()) != nullptr;
}

bool ArenaData::IsTowersBattle() const
{
    return dynamic_cast<const TowersTileData*>(missionData.get()) != nullptr;
}

} // namespace glimmets
