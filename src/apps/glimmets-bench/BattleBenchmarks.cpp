// What a real battle of four against six costs: a frame, a drawn frame, a predicted path and a planned turn.
#include "driver/Driver.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/creation/UnitConfigurations.h"
#include "game/aiming/ai/Blackboard.h"
#include "game/aiming/path/PredictedPathCalculatorManager.h"
#include "game/aiming/states/AimActorState.h"
#include "game/battle/loading/BattleLoader.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/rules/AutoPlayController.h"
#include "game/devtools/BattleShortcut.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace glimmets;

// Stands at the player's first aim.
class CrowdedBattle
{
public:
    // Drives the game to the aiming state first, because AddVillain needs the battle's enemy team
    // and loader to exist.
    CrowdedBattle()
    {
        game.RunUntil(BattleShortcut::HasGameStarted, 30);
        BattleShortcut::Begin({.tile = "Campaign.Map1.T13"});
        game.RunUntil(
            [] { return GameStateManager::Instance().CurrentGSM()->IsIn<GameStates::Arena::Common::AimActorState>(); },
            30);
        AddVillain("gunner", {-1.5f, 0, 6});
        AddVillain("mortar", {1.5f, 0, 6});
        AddVillain("brute", {0, 0, 2.5f});
        // Runs the game on with the new villains in place, before a benchmark starts timing.
        game.Run(2);
    }

    // Reads the battle from GameStateManager rather than from this object, so it is valid only
    // while a CrowdedBattle is alive.
    static ArenaData& Data() { return GameStateManager::Arena(); }

    // Nobody dies, so the fight goes on for as long as it is measured.
    static void Step()
    {
        // Health is restored before the step, so damage can't add up from one frame to the next.
        // The cost of this loop is part of the timed frame.
        for (const Handle<Actor>& unit : ActorUtils::GetAliveGlimmets())
            unit->Data().Get<HealthDataComponent>().ResetHealth();
        FrameLoop::Step();
    }

private:
    static void AddVillain(const std::string& tag, Vector3 position)
    {
        constexpr int level = 8;
        StageLayoutData::VillainPlacement placement(tag);
        placement.position = position;
        const auto& team = Data().teamData.EnemyTeam();
        // The actor is created from this configuration and the team member then shares ownership
        // of the same object, so both describe one villain.
        const auto config = std::make_shared<VillainActorConfiguration>(placement, level, team, nullptr,
                                                                        Data().battleLoader->GetStagePosition(0));
        team->AddMember(std::make_shared<ArenaTeamMember>(
            ActorManager::Instance().GetNewActor(tag, ActorCategory::Villain, *config), config));
    }

    driver::Driver game;
};

void BattleFrame(benchmark::State& state)
{
    const CrowdedBattle battle;
    // This is a toggle, so it is called once for each newly built battle; a second call would flip
    // it back.
    battle.Data().autoPlayController->ToggleAutoPlay();
    for (auto _ : state)
        battle.Step();
    // Read after the loop, these show how far the fight got and how many enemies were left, which
    // tells whether the timed frames were of a battle still going on.
    state.counters["rounds"] = battle.Data().stateData.roundCount;
    state.counters["enemies"] = battle.Data().teamData.EnemyTeam()->GetAliveMemberCount();
}
// The fixed count makes each run play the same 3600 steps of one battle, rather than a number
// chosen from the machine's speed.
BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond)->Iterations(3600);

void BattleFrameDrawn(benchmark::State& state)
{
    // Declared before the battle, so the window exists when the driver starts and is destroyed
    // after it.
    const Window window({.offscreen = true});
    const CrowdedBattle battle;
    battle.Data().autoPlayController->ToggleAutoPlay();
    // One draw ahead of the loop keeps the cost of the first one out of the timing.
    Graphics::DrawAndWait();
    int mostDrawCalls = 0;
    for (auto _ : state)
    {
        battle.Step();
        Graphics::DrawAndWait();
        // Counting draw calls is the benchmark's own work, so the clock stops for it.
        state.PauseTiming();
        mostDrawCalls = std::max(mostDrawCalls, Graphics::CountDrawCalls().drawCalls);
        state.ResumeTiming();
    }
    state.counters["mostDrawCalls"] = mostDrawCalls;
}
// Real time includes waiting inside DrawAndWait, which the CPU time of this thread would miss.
BENCHMARK(BattleFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

void PredictPath(benchmark::State& state)
{
    constexpr size_t bounces = 10;
    const CrowdedBattle battle;
    const Handle<Actor> hero = battle.Data().turnData.CurrentlySelected();
    // Scaled to length 1: (1, 0, 0.6) is about 1.166 long and becomes roughly (0.857, 0, 0.514),
    // so power alone sets the strength.
    const Vector3 direction = Vector3(1, 0, 0.6f).Normalized();
    auto& calculator = *PredictedPathCalculatorManager::Instance().Get(PathCalculatorType::Flat);
    float power = 10;
    while (calculator.RecalculatePredictedPath(hero, direction, power)->segments.size() <= bounces)
        ++power;
    for (auto _ : state)
        benchmark::DoNotOptimize(calculator.RecalculatePredictedPath(hero, direction, power)->segments.size());
}
BENCHMARK(PredictPath)->Unit(benchmark::kMillisecond)->Iterations(2000);

void PlanTurn(benchmark::State& state)
{
    const CrowdedBattle battle;
    for (auto _ : state)
    {
        // Built anew each time, since a finished planner would skip the loop below and leave
        // nothing to measure.
        Blackboard planner(battle.Data().teamData.PlayerTeam(), battle.Data());
        while (!planner.IsBuilt())
            planner.Update();
    }
}
BENCHMARK(PlanTurn)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
