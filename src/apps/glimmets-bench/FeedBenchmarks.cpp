// What the feeding panel costs a player who owns many gummies: the heap that opening it takes, the cells it makes,
// the time until it shows, and a frame while its grid scrolls to and fro, drawn and not. The argument is the number
// of gummies given on top of the veteran's own.
#include "driver/Driver.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/detail/feeding/FeedWidgets.h"
#include "game/heroes/detail/feeding/HeroImprovementPanel.h"
#include "game/items/gummies/GummyManager.h"
#include "game/ui/menus/MenuManager.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

namespace
{

using namespace glimmets;

class OpenFeedPanel
{
public:
    OpenFeedPanel(benchmark::State& state, int extraGummies)
    {
        game.Wait("LandingPage");
        for (int i = 0; i < extraGummies; ++i)
            GummyManager::Instance().AddGummy(i % 2 ? "Water_SML" : "Fire_LRG", "bench");
        HeroDetailMenu::Open("viking");
        game.Wait("HeroDetailMenu");
        game.Run(2);
        const size_t heapBefore = ::mallinfo2().uordblks;
        const auto started = std::chrono::steady_clock::now();
        game.Tap("Feed");
        game.Wait("HeroImprovementPanel");
        state.counters["openMs"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        game.Run(1);
        state.counters["heldMB"] = (double(::mallinfo2().uordblks) - double(heapBefore)) / (1024.0 * 1024.0);
        const auto grid =
            MenuManager::Instance().GetFirst<HeroImprovementPanel>()->GetComponentInChildren<UIFeedGummySelect>();
        state.counters["cells"] = double(grid->GetComponentsInChildren<UIGummySelectButton>(Inactive::Include).size());
        view = grid->GetComponentInChildren<ScrollView>();
    }

    // From one end to the other in five seconds, and back.
    void Step()
    {
        constexpr int framesPerWay = 300;
        const int phase = frame++ % (2 * framesPerWay);
        const auto started = std::chrono::steady_clock::now();
        view->SetScrollAmount({float(phase < framesPerWay ? phase : 2 * framesPerWay - phase) / framesPerWay, 0});
        FrameLoop::Step();
        if (drawn)
            Graphics::DrawAndWait();
        longest = std::max(
            longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    }

    double Longest() const { return longest; }
    bool drawn = false;

private:
    driver::Driver game{{.profile = "veteran"}};
    Handle<ScrollView> view;
    int frame = 0;
    double longest = 0;
};

void FeedPanelFrame(benchmark::State& state)
{
    OpenFeedPanel panel(state, int(state.range(0)));
    for (auto _ : state)
        panel.Step();
    state.counters["maxMs"] = panel.Longest();
}
BENCHMARK(FeedPanelFrame)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(600);

void FeedPanelFrameDrawn(benchmark::State& state)
{
    const Window window({.offscreen = true});
    OpenFeedPanel panel(state, int(state.range(0)));
    panel.drawn = true;
    for (auto _ : state)
        panel.Step();
    state.counters["maxMs"] = panel.Longest();
}
BENCHMARK(FeedPanelFrameDrawn)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(300);

} // namespace
