/*
 * Tests how the background task manager orders tasks by priority, shares out frame time and
 * finishes threaded work. Scripted tasks write a letter per step to a shared trace and move the
 * real-time clock on by 5 ms, so the trace shows both the order and the time spent. The manager is
 * a single shared instance, driven either by DoWork or by whole frames.
 */
#include "game/foundation/BackgroundTaskManager.h"

#include "engine/core/ThreadPool.h"
#include "game/foundation/collections/Deferred.h"
#include "support/EngineTest.h"

namespace glimmets
{
namespace
{
using enum BackgroundTaskManager::EPriority;

struct ScriptedTask : BackgroundTaskManager::Task
{
    ScriptedTask(EPriority priority, std::function<bool()> step) : Task(priority), step(std::move(step)) {}
    bool Update() override { return step(); }

    std::function<bool()> step;
};

struct IdleThreadedTask : ThreadedTask
{
    void Execute() override {}
};

class BackgroundTaskManagerTest : public EngineTest
{
protected:
    /// Each step writes the name to the trace and takes 5 ms.
    void Enqueue(char name, BackgroundTaskManager::EPriority priority, int steps)
    {
        // The lambda is mutable because it counts down its own copy of the steps; true on the last
        // one tells the manager that the task is done.
        manager.EnqueueTask(std::make_shared<ScriptedTask>(priority, [=, this]() mutable {
            trace += name;
            Time::SkipRealtime(0.005);
            return --steps == 0;
        }));
    }

    void Drain()
    {
        ASSERT_TRUE(RunUntil([&] { return !manager.HasWork(); }));
    }

    BackgroundTaskManager& manager = BackgroundTaskManager::Instance();
    std::string trace;
};

TEST_F(BackgroundTaskManagerTest, AnInterruptedTaskResumesBeforeItsEquals)
{
    Enqueue('l', Low, 1);
    Enqueue('a', Normal, 2);
    Enqueue('b', Normal, 1);
    manager.DoWork();
    manager.DoWork();
    // So far only one step of a has run. Both steps of c and then h go first; a resumes ahead of
    // its equal b, and l comes last.
    Enqueue('c', Critical, 2);
    Enqueue('h', High, 1);
    Drain();
    EXPECT_EQ(trace, "acchabl");
}

TEST_F(BackgroundTaskManagerTest, ATaskMayEnqueueAnUrgentOneAsItFinishes)
{
    manager.EnqueueTask(std::make_shared<ScriptedTask>(Low, [&] {
        trace += 'a';
        Enqueue('c', Critical, 1);
        return true;
    }));
    Drain();
    EXPECT_EQ(trace, "ac");
}

TEST_F(BackgroundTaskManagerTest, KeepsToTheFrameBudget)
{
    Enqueue('n', Normal, 100);
    FrameLoop::Step(0.010f);
    // Longer frames leave less time: four steps (20 ms) in a 10 ms frame, two in a 25 ms one, none
    // at 40 ms. A critical task still gets one step there. Each exchange empties the trace for the
    // next frame.
    EXPECT_EQ(std::exchange(trace, ""), "nnnn");
    FrameLoop::Step(0.025f);
    EXPECT_EQ(std::exchange(trace, ""), "nn");
    FrameLoop::Step(0.040f);
    EXPECT_EQ(trace, "");
    Enqueue('c', Critical, 100);
    FrameLoop::Step(0.040f);
    EXPECT_EQ(trace, "c");
}

TEST_F(BackgroundTaskManagerTest, FinishesAtTenFramesASecond)
{
    // Even low work must not starve when each frame is too slow to have time to spare.
    Enqueue('l', Low, 3);
    for (int frame = 0; frame < 10; ++frame)
        FrameLoop::Step(0.1f);
    EXPECT_FALSE(manager.HasWork());
}

TEST_F(BackgroundTaskManagerTest, FinishesThreadedTasksOnceInStartingOrder)
{
    for (const char name : {'a', 'b'})
    {
        const auto task = std::make_shared<IdleThreadedTask>();
        task->OnDone += [this, name] { trace += name; };
        manager.StartThreadedTask(task);
    }
    ThreadPool::WaitUntilIdle();
    // The second step would show a task that was finished twice.
    Step(2);
    EXPECT_EQ(trace, "ab");
}

TEST_F(BackgroundTaskManagerTest, MakesADeferredValueOnce)
{
    DeferrableDictionary<char, int> values;
    for (const char key : {'a', 'b'})
        values.Add(key, [this, key] { return static_cast<int>((trace += key).size()); }, Low);
    // Asking for b makes it at once, ahead of a, so the trace is one letter long. Draining then
    // makes only a.
    EXPECT_EQ(values['b'], 1);
    Drain();
    EXPECT_EQ(trace, "ba");
    values.Set('a', 7);
    EXPECT_EQ(*values.TryGetValue('a'), 7);
}
} // namespace
} // namespace glimmets
