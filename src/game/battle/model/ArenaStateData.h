// How far a battle has come: its result, rounds and stage, and the handshake of a stage transition.
#pragma once

#include "game/actors/events/ActorEventPayloads.h"
#include "game/battle/rules/RuleSet.h"

namespace glimmets
{

struct ArenaStateData
{
    bool IsGameOver() const;
    // By the victory rules, except that a surrender stays a loss.
    void DetermineBattleResult();
    bool DoesRuleSetHaveRoundsRequirement() const;
    // -1 without a rounds requirement.
    int GetMaxRoundCount() const;
    bool CurrentStageIsFinalStage() const;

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
    RuleSet rules;
};

} // namespace glimmets
