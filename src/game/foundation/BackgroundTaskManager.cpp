/*
 * Each LateUpdate pumps the threaded tasks and then steps queued tasks while the budget lasts. A
 * task moves from its priority's queue to activeTask, and from there to interruptStack when
 * something more urgent is enqueued. GetPendingTask chooses the next task without changing
 * anything; TakePendingTask removes that same task from where it was found, so the two must keep
 * the same order.
 */
#include "game/foundation/BackgroundTaskManager.h"

namespace glimmets
{
namespace
{
/// After this many frames running without time to spare, a task of any priority gets a step in each further one.
constexpr int MaxStarvedFrames = 3;
/// A clock that is stepped by hand stands still during a frame, so there the budget is a number of steps.
constexpr int MaxPumpsOnStillClock = 200;
} // namespace

REGISTER_TYPE(BackgroundTaskManager, Component);

void BackgroundTaskManager::AwakeDerived()
{
    KeepAcrossScenes(GetObject());
    lastWindowEnd = Time::Realtime();
}

void BackgroundTaskManager::EnqueueTask(std::shared_ptr<Task> task)
{
    // Lower enum values are more urgent. While a Normal task is active, a High one replaces it at
    // once, but another Normal one waits in its queue.
    if (activeTask && task->Priority() < activeTask->Priority())
        interruptStack.push_back(std::exchange(activeTask, std::move(task)));
    else
        taskQueue[static_cast<size_t>(task->Priority())].push_back(std::move(task));
}

void BackgroundTaskManager::StartThreadedTask(std::shared_ptr<ThreadedTask> task)
{
    threadTaskManager.StartThreadedTask(std::move(task));
}

bool BackgroundTaskManager::HasWork() const
{
    return GetPendingTask() != nullptr;
}

std::shared_ptr<BackgroundTaskManager::Task> BackgroundTaskManager::GetPendingTask() const
{
    if (activeTask)
        return activeTask;
    // An interrupted task resumes before queued ones of its own priority. Only the top of the
    // stack matters, because each task pushed is more urgent than those below it.
    for (const EPriority priority : PriorityList)
    {
        if (!interruptStack.empty() && interruptStack.back()->Priority() == priority)
            return interruptStack.back();
        if (const auto& queue = taskQueue[static_cast<size_t>(priority)]; !queue.empty())
            return queue.front();
    }
    return nullptr;
}

void BackgroundTaskManager::TakePendingTask()
{
    activeTask = GetPendingTask();
    if (!interruptStack.empty() && interruptStack.back() == activeTask)
    {
        interruptStack.pop_back();
        return;
    }
    const auto queue = std::ranges::find_if(taskQueue, [](const auto& tasks) { return !tasks.empty(); });
    if (queue != taskQueue.end())
        queue->pop_front();
}

void BackgroundTaskManager::DoWork()
{
    // This copy keeps the task alive and recognisable if its own step replaces activeTask.
    if (const std::shared_ptr<Task> stepped = activeTask)
    {
        if (!stepped->Update())
            return;
        if (activeTask != stepped)
        {
            // Its last step enqueued something more urgent, which is now active.
            std::erase(interruptStack, stepped);
            return;
        }
        activeTask = nullptr;
    }
    TakePendingTask();
}

void BackgroundTaskManager::LateUpdate()
{
    pumpsThisFrame = 0;
    threadTaskManager.PumpThreadedTasks();

    // The gap is what the rest of the frame took. A gap of 0.025 s leaves a budget of about 0.008
    // s; one of 0.010 s would leave 0.023 s, which is capped at about 0.017 s.
    const auto gap = static_cast<float>(Time::Realtime() - lastWindowEnd);
    const float budget = std::min(TargetSecondsPerFrame - gap, MaxWindowLength);
    starvedFrames = budget <= 0 && HasWork() ? starvedFrames + 1 : 0;
    Guarded([&] { Pump(budget); });
    lastWindowEnd = Time::Realtime();
}

void BackgroundTaskManager::Pump(float budget)
{
    const double start = Time::Realtime();
    const auto hasTime = [&] {
        const double elapsed = Time::Realtime() - start;
        return budget > elapsed && (elapsed > 0 || pumpsThisFrame < MaxPumpsOnStillClock);
    };
    while (HasWork() && (hasTime() || IsOwedAStep()))
    {
        DoWork();
        ++pumpsThisFrame;
    }
}

bool BackgroundTaskManager::IsOwedAStep() const
{
    // Allows one step without any budget. The pending task cannot be null here, because Pump tests
    // HasWork first.
    return pumpsThisFrame == 0 &&
           (GetPendingTask()->Priority() == EPriority::Critical || starvedFrames > MaxStarvedFrames);
}
} // namespace glimmets
