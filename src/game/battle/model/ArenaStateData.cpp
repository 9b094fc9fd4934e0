#include "game/battle/model/ArenaStateData.h"

namespace glimmets
{

void ArenaStateData::OnNewRound()
{
    ++roundCount;
    ++stageRoundCount;
}

void ArenaStateData::OnStageTransition()
{
    ++currentStageIndex;
    stageRoundCount = 0;
}

void ArenaStateData::OnStageTransitionTeleportInComplete()
{
    stageTransitionBeginComplete = false;
    stageTransitionTeleportOutComplete = false;
}

void ArenaStateData::OnSurrender()
{
    battleResult = EBattleResult::LOSE;
    userSurrendered = true;
}

void ArenaStateData::OnReset()
{
    OnStageTransitionTeleportInComplete();
    battleResult = EBattleResult::NONE;
    currentStageIndex = numVillainDeaths = roundCount = stageRoundCount = 0;
    wasReset = true;
}

} // namespace glimmets
