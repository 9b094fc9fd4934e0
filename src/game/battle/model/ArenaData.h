// Everything that one battle knows about itself. Reach it through GameStateManager.
#pragma once

#include "game/actors/core/ReferenceCounter.h"
#include "game/battle/model/ArenaStateData.h"
#include "game/battle/model/ArenaTeam.h"
#include "game/battle/model/ArenaTurnData.h"
#include "game/social/pvp/PvpRecords.h"

namespace glimmets
{

class ArenaDataTracker;
class AutoPlayController;
class BaseTileData;
class BattleLoader;
class PowerupGenerator;
class PrizeballGenerator;

namespace LiberationServer
{
struct DefendersData;
}

struct ArenaPvpData
{
    Opponent opponent;
    PvpSquad opponentSquad;
};

class ArenaData : public Tracked
{
public:
    static constexpr float DEFAULT_TIMESCALE = 1;

    // With empty teams, and neither loader nor rules.
    ArenaData();
    explicit ArenaData(std::shared_ptr<BaseTileData> mission);
    explicit ArenaData(ArenaPvpData match);
    // Against the garrison of a liberation tile of that element.
    ArenaData(const LiberationServer::DefendersData& defendersData, const std::string& locationElement);
    ArenaData(const ArenaData&) = delete;

    bool IsCampaignBattle() const;
    bool IsGuildsBattle() const;
    bool IsTowersBattle() const;
    bool IsPvpMatch() const { return pvpData != nullptr; }

    std::shared_ptr<BattleLoader> battleLoader;
    ArenaTurnData turnData;
    ArenaStateData stateData;
    // No launch or turn ends while anything is registered here.
    ReferenceCounter gameStateWaitlist;
    ArenaTeamData teamData;
    std::shared_ptr<AutoPlayController> autoPlayController;
    std::shared_ptr<ArenaDataTracker> dataTracker;
    std::shared_ptr<BaseTileData> missionData;
    std::optional<std::string> bossTag;
    // One for each stage of a mission, and none in PvP or liberation battles.
    std::vector<std::shared_ptr<PrizeballGenerator>> villainPrizeballGenerators;
    std::vector<std::shared_ptr<PrizeballGenerator>> obstaclePrizeballGenerators;
    std::vector<std::shared_ptr<PowerupGenerator>> obstaclePowerupGenerators;
    std::shared_ptr<ArenaPvpData> pvpData;
};

} // namespace glimmets
