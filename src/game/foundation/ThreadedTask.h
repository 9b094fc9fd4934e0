// Work that runs once on a pool thread and is then finished on the main thread. Start it through
// BackgroundTaskManager::StartThreadedTask.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{
class ThreadedTask : public std::enable_shared_from_this<ThreadedTask>
{
public:
    virtual ~ThreadedTask() = default;

    /// Raised once, on the main thread, which is also the only thread that may subscribe.
    Event<> OnDone;

    /// The pool shares the task, so one that is abandoned can still run to its end.
    void Start();
    bool IsDone() const { return isDone; }
    void SetIsDone(bool value) { isDone = value; }
    /// Calls OnFinished if the work is done.
    bool CheckIsDone();

protected:
    /// Runs on a pool thread and must catch its own errors: a task that throws is never done.
    virtual void Execute() = 0;
    virtual void OnFinished();

private:
    std::atomic<bool> isDone = false;
};

/// The running threaded tasks, which it finishes in the order they were started.
class BackgroundThreadTaskManager
{
public:
    void StartThreadedTask(std::shared_ptr<ThreadedTask> task);
    void PumpThreadedTasks();

private:
    std::vector<std::shared_ptr<ThreadedTask>> threadedTaskList;
};
} // namespace glimmets
