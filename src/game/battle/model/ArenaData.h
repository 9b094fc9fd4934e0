// Everything that one battle knows about itself. Reach it through GameStateManager.
#pragma once

#include "game/actors/core/ReferenceCounter.h"
#include "game/battle/model/ArenaStateData.h"
#include "game/battle/model/ArenaTeam.h"
#include "game/battle/model/ArenaTurnData.h"

namespace glimmets
{

class ArenaDataTracker;
class AutoPlayController;
class BaseTileData;
class BattleLoader;
struct ArenaPvpData;

class ArenaData : public Tracked
{
public:
    static constexpr float DEFAULT_TIMESCALE = 1;

    // TODO(wire): the campaign, PvP and liberation constructors (BattleLoader), and the loot generators per stage
    // TODO(wire): IsCampaignBattle, IsGuildsBattle and IsTowersBattle, from the class of the BaseTileData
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
    std::shared_ptr<ArenaPvpData> pvpData;
};

} // namespace glimmets
