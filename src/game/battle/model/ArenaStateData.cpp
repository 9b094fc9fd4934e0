/*
 * Answers questions about a battle's course from its counters, its flags and the rule set. The two
 * counters of rounds rise together and part at a stage transition, where only the stage's own one
 * starts again. Round limits are looked up in the rules at each call, so nothing here has to be
 * kept in step with them.
 */
#include "game/battle/model/ArenaStateData.h"

#include "game/battle/loading/BattleLoader.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/rules/GameRules.h"

namespace glimmets
{
namespace
{

std::optional<int> RoundLimit(const RuleSet& rules)
{
    // An exact count takes precedence over an upper bound: with only RoundCountAtMost at 5 the
    // limit is 5, with RoundCount at 3 beside it the limit is 3.
    const std::optional<int> exact = rules.ValueOf("RoundCount");
    return exact ? exact : rules.ValueOf("RoundCountAtMost");
}

} // namespace

bool ArenaStateData::IsGameOver() const
{
    return GameRules::CheckForGameOver(rules);
}

void ArenaStateData::DetermineBattleResult()
{
    battleResult = !userSurrendered && GameRules::IsRuleSetSatisfied(rules) ? EBattleResult::WIN : EBattleResult::LOSE;
}

bool ArenaStateData::DoesRuleSetHaveRoundsRequirement() const
{
    return RoundLimit(rules).has_value();
}

int ArenaStateData::GetMaxRoundCount() const
{
    return RoundLimit(rules).value_or(-1);
}

bool ArenaStateData::CurrentStageIsFinalStage() const
{
    const BattleLoader& loader = Require(GameStateManager::Arena().battleLoader, "battle loader");
    // The index counts from 0, so of three stages the one with index 2 is the last.
    return loader.LayoutData().StageCount() == currentStageIndex + 1;
}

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
