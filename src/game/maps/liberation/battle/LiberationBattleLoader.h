// Loads a battle for a liberation tile. Against a nation's garrison the defending heroes of its first squad stand on
// the arena's places for enemy heroes, as they were when they last fought; a tile without a garrison is held by the
// villains of the arena's layout. The arena is picked from the tile's element and its villain rating.
#pragma once

#include "game/battle/loading/BattleLoader.h"
#include "game/maps/liberation/LiberationRecords.h"

namespace glimmets
{

class LiberationBattleLoader : public BattleLoader
{
public:
    LiberationBattleLoader(LiberationServer::DefendersData defendersData, ArenaTeamData& teamData,
                           const std::string& locationElement);

    /// The name of the arena's stage layout. Its second word names its level: "Pvp_Meadow", "Liberation_Glacier_2".
    static std::string GetArenaName(const LiberationServer::DefendersData& battleData,
                                    const std::string& locationElement);

    const LiberationServer::DefendersData& DefendersData() const { return defendersData; }

private:
    static BattleLayoutData LayoutOf(const std::string& arenaName);

    void SpawnEnemiesFromLayout(int stageIndex) override;
    void LoadActorAssets() override;
    void LoadDefenders(int stageIndex);

    LiberationServer::DefendersData defendersData;
};

} // namespace glimmets
