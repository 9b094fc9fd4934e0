#include "engine/scene/FrameLoop.h"

#include "engine/core/Clock.h"
#include "engine/core/Lifetime.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Time.h"
#include "engine/scene/FramePacer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

#include <thread>

namespace engine
{
namespace
{

using Systems = std::multimap<std::pair<FramePhase, int>, void (*)()>;

bool drawingIsOn = false;
std::atomic<bool> quitIsRequested = false;
double lastStepSeconds = 0;

void RunPhase(FramePhase phase)
{
    for (const auto& [place, run] : Immortal<Systems>())
        if (place.first == phase)
            Guarded(run);
}

void RunFixedSteps(World& world)
{
    while (Time::NextFixedStep())
    {
        world.RunHooks(&Component::FixedUpdate);
        RunPhase(FramePhase::Simulation);
        world.Work().StepRoutines(Wait::Phase::FixedStep);
    }
}

} // namespace

FrameSystem::FrameSystem(FramePhase phase, void (*run)(), int order)
{
    Immortal<Systems>().emplace(std::pair(phase, order), run);
}

void FrameLoop::Step(float elapsed)
{
    const auto started = std::chrono::steady_clock::now();
    World& world = World::Get();
    Time::BeginFrame(elapsed);
    Clock::OnFrame(elapsed);
    MainThread::RunPosted();
    RunPhase(FramePhase::Input);
    RunFixedSteps(world);

    world.RunStartHooks();
    world.RunHooks(&Component::Update);
    world.Work().RunDueCalls();
    world.Work().StepRoutines(Wait::Phase::Update);
    RunPhase(FramePhase::Animation);

    // What the updates made is started now, so that it is never drawn unprepared.
    world.RunStartHooks();
    world.RunHooks(&Component::LateUpdate);
    RunPhase(FramePhase::Layout);
    if (drawingIsOn)
        RunPhase(FramePhase::Draw);
    world.RunHooks(&Component::AfterDraw);
    world.Work().StepRoutines(Wait::Phase::EndOfFrame);

    RunPhase(FramePhase::EndOfFrame);
    world.DestroyDue();
    Scenes::ApplyChanges();
    world.EndFrame();
    lastStepSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

double FrameLoop::LastStepSeconds()
{
    return lastStepSeconds;
}

void FrameLoop::RunInRealTime()
{
    Time::FollowRealTime(true);
    FramePacer pacer(frameTime, Time::Realtime());
    for (double last = Time::Realtime() - frameTime; !quitIsRequested;)
    {
        const double now = Time::Realtime();
        Step(static_cast<float>(now - std::exchange(last, now)));
        const double due = pacer.NextDue(Time::Realtime());
        std::this_thread::sleep_for(std::chrono::duration<double>(due - Time::Realtime()));
    }
    NotifyQuit();
}

void FrameLoop::SetDrawing(bool drawing)
{
    drawingIsOn = drawing;
}

void FrameLoop::RequestQuit()
{
    quitIsRequested = true;
}

bool FrameLoop::QuitRequested()
{
    return quitIsRequested;
}

void FrameLoop::NotifyPause(bool paused)
{
    World::Get().Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void FrameLoop::NotifyFocus(bool focused)
{
    World::Get().Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void FrameLoop::NotifyQuit()
{
    // Hidden objects hear it too: a screen put away a moment ago may still hold work that it finishes as it goes, and
    // once the quit hooks are done nothing more is sent.
    World::Get().Broadcast(&Component::OnApplicationQuit, Inactive::Include);
    // What a quit hook posts runs once every quit hook has had its turn, before anything goes.
    MainThread::RunPosted();
}

void FrameLoop::Reset()
{
    // Twice, because the destructors of the first round may touch what was already reset.
    for (int round = 0; round < 2; ++round)
    {
        World::Get().DestroyEverything();
        ResetRunState();
        ThreadPool::WaitUntilIdle();
        MainThread::DropPosted();
    }
    Time::Reset();
    drawingIsOn = false;
    quitIsRequested = false;
}

} // namespace engine
