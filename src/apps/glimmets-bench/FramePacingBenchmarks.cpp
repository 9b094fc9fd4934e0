// How evenly the real-time loop spaces its frames: a few hundred frames of busy work, the same in each or cycling
// between two lengths around a frame's time, and the interval between their starts.
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace engine;

// Works in each update for a time from its cycle, notes when it began, and ends the loop after enough frames.
class BusyFrame : public Component
{
public:
    static void Describe(Type<BusyFrame>&) {}

    void Update() override
    {
        const auto until = std::chrono::steady_clock::now() + work[starts.size() % work.size()];
        starts.push_back(Time::Realtime());
        while (std::chrono::steady_clock::now() < until)
        {
        }
        if (starts.size() == frames)
            FrameLoop::RequestQuit();
    }

    std::vector<std::chrono::microseconds> work;
    std::size_t frames = 0;
    std::vector<double> starts;
};
REGISTER_TYPE_AS("BenchBusyFrame", BusyFrame, Component);

double Percentile(std::vector<double> values, double share)
{
    const auto place = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, place);
    return *place;
}

void PacedFrameInterval(benchmark::State& state)
{
    constexpr std::size_t frames = 300;
    std::vector<double> intervals;
    for (auto _ : state)
    {
        FrameLoop::Reset();
        const Handle<BusyFrame> busy = SceneObject::Create("Busy")->AddComponent<BusyFrame>();
        // Four lengths from the shortest to the longest, evenly apart.
        for (int step = 0; step < 4; ++step)
            busy->work.emplace_back(state.range(0) + (state.range(1) - state.range(0)) * step / 3);
        busy->frames = frames;
        FrameLoop::RunInRealTime();
        // The first few frames start the scene and settle the schedule.
        for (std::size_t frame = 11; frame < busy->starts.size(); ++frame)
            intervals.push_back(1000 * (busy->starts[frame] - busy->starts[frame - 1]));
    }
    FrameLoop::Reset();
    state.counters["shortestWorkMs"] = static_cast<double>(state.range(0)) / 1000;
    state.counters["longestWorkMs"] = static_cast<double>(state.range(1)) / 1000;
    state.counters["medianMs"] = Percentile(intervals, 0.5);
    state.counters["p10Ms"] = Percentile(intervals, 0.1);
    state.counters["p90Ms"] = Percentile(intervals, 0.9);
    state.counters["framesPerSecond"] =
        1000 * static_cast<double>(intervals.size()) / std::accumulate(intervals.begin(), intervals.end(), 0.0);
}
BENCHMARK(PacedFrameInterval)
    ->Args({10'000, 10'000})
    ->Args({11'000, 17'000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
