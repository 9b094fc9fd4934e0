// How long a frame takes to draw, and in how many calls.
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"
#include "launcher/RunningGame.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace engine;

void DrawArenaWithTwelveHeroes(benchmark::State& state)
{
    // Must outlive the game, so it is declared first.
    const Window window({.offscreen = true});
    launcher::Options options;
    options.dataFolder = std::filesystem::temp_directory_path() / "glimmets-bench";
    options.scene = "Crowd";
    const launcher::RunningGame game(options);
    // Ten stepped and drawn frames let the scene start up before timing.
    for (int frame = 0; frame < 10; ++frame)
    {
        FrameLoop::Step();
        Graphics::DrawAndWait();
    }

    // No step runs here, so each iteration draws the scene as the tenth step left it.
    for (auto _ : state)
        Graphics::DrawAndWait();
    // Taken once after the loop, so counting adds nothing to the measured time.
    const Graphics::Statistics statistics = Graphics::CountDrawCalls();
    state.counters["drawCalls"] = statistics.drawCalls;
    state.counters["triangles"] = statistics.triangles;
}
BENCHMARK(DrawArenaWithTwelveHeroes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
