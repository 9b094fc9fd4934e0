// How far a battle has come: its result, rounds and stage, and the handshake of a stage transition.
#pragma once

#include "game/actors/events/ActorEventPayloads.h"

namespace glimmets
{

struct ArenaStateData
{
    // TODO(wire): the RuleSet, IsGameOver, DetermineBattleResult, DoesRuleSetHaveRoundsRequirement, GetMaxRoundCount
    // TODO(wire): CurrentStageIsFinalStage from the BattleLoader's layout; count numVillainDeaths for the enemy team

    void OnNewRound();
    void OnStageTransition();
    void OnStageTransitionBeginComplete() { stageTransitionBeginComplete = true; }
    void OnStageTransitionTeleportOutComplete() { stageTransitionTeleportOutComplete = true; }
    void OnStageTransitionTeleportInComplete();
    void OnSurrender();
    void OnReset();
    void OnGameOverFinished() { isReadyToExit = true; }

    EBattleResult battleResult = EBattleResult::NONE;
    int numVillainDeaths = 0;
    int roundCount = 0;
    int stageRoundCount = 0;
    bool wasReset = false;
    bool isReadyToExit = false;
    int currentStageIndex = 0;
    bool userSurrendered = false;
    bool stageTransitionBeginComplete = false;
    bool stageTransitionTeleportOutComplete = false;
};

} // namespace glimmets
