/*
 * Times two pieces of aiming work inside a live battle: recalculating a predicted path and
 * planning a turn. Each benchmark first builds a WaitingBattle, which drives the game to the
 * aiming state, then reaches that battle through GameStateManager, so the object must stay in
 * scope until the timed loop ends. None of this setup is timed.
 */
#include "driver/Driver.h"
#include "game/aiming/ai/Blackboard.h"
#include "game/aiming/path/PredictedPathCalculatorManager.h"
#include "game/aiming/states/AimActorState.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/devtools/BattleShortcut.h"

#include <benchmark/benchmark.h>

namespace glimmets
{

namespace
{

// A real battle, held where the player is about to aim.
class WaitingBattle
{
public:
    WaitingBattle()
    {
        game.RunUntil(BattleShortcut::HasGameStarted, 30);
        BattleShortcut::Begin({.tile = "Campaign.Map1.T9"});
        const auto isAiming = [] {
            return GameStateManager::Instance().CurrentGSM()->IsIn<GameStates::Arena::Common::AimActorState>();
        };
        // The member game is fully built by now, so this throw still destroys the driver.
        if (!game.RunUntil(isAiming, 60))
            throw InvalidOperationError("The battle did not begin");
    }

private:
    driver::Driver game;
};

void PredictPath(benchmark::State& state)
{
    constexpr size_t bounces = 10;
    const WaitingBattle battle;
    const Handle<Actor> hero = GameStateManager::Arena().turnData.CurrentlySelected();
    auto& calculator = *PredictedPathCalculatorManager::Instance().Get(PathCalculatorType::Flat);
    const Vector3 direction{1, 0, 0.6f};
    float power = 10;
    // Tries powers 10, 11, 12 and so on until the path has at least 11 segments; the loop below
    // then times that power.
    while (calculator.RecalculatePredictedPath(hero, direction, power)->segments.size() <= bounces)
        ++power;

    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(calculator.RecalculatePredictedPath(hero, direction, power)->segments.size());
}
BENCHMARK(PredictPath)->Unit(benchmark::kMillisecond);

void PlanTurn(benchmark::State& state)
{
    const WaitingBattle battle;
    ArenaData& arena = GameStateManager::Arena();
    for ([[maybe_unused]] auto _ : state)
    {
        // A new blackboard each iteration makes planning start over, so its construction is timed
        // too.
        Blackboard blackboard(arena.teamData.PlayerTeam(), arena);
        while (!blackboard.Update())
            continue;
        benchmark::DoNotOptimize(blackboard.BestActionableIntent().Actionable());
    }
}
BENCHMARK(PlanTurn)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace glimmets
