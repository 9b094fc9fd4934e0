// Loads a ladder fight: a random arena, with the opponent's stored heroes as the enemies.
#pragma once

#include "game/battle/loading/BattleLoader.h"
#include "game/social/pvp/PvpRecords.h"

namespace glimmets
{

class PvpBattleLoader : public BattleLoader
{
public:
    PvpBattleLoader(PvpSquad squad, ArenaTeamData& teamData);

    // It is another player's data, so unknown heroes are left out and stars are brought into range.
    const PvpSquad& EnemySquad() const { return enemySquad; }

private:
    void LoadActorAssets() override;
    void SpawnEnemiesFromLayout(int stageIndex) override;

    PvpSquad enemySquad;
};

} // namespace glimmets
