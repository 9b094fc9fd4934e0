#include "game/foundation/ThreadedTask.h"

#include "engine/core/ThreadPool.h"

namespace glimmets
{
void ThreadedTask::Start()
{
    ThreadPool::Run([task = shared_from_this()] {
        task->Execute();
        task->SetIsDone(true);
    });
}

bool ThreadedTask::CheckIsDone()
{
    if (!IsDone())
        return false;
    OnFinished();
    return true;
}

void ThreadedTask::OnFinished()
{
    std::exchange(OnDone, {})();
}

void BackgroundThreadTaskManager::StartThreadedTask(std::shared_ptr<ThreadedTask> task)
{
    threadedTaskList.push_back(task);
    task->Start();
}

void BackgroundThreadTaskManager::PumpThreadedTasks()
{
    // A completion may start further tasks, and one that throws must not be finished twice.
    for (const std::shared_ptr<ThreadedTask>& task : std::vector(threadedTaskList))
    {
        if (!task->IsDone())
            continue;
        std::erase(threadedTaskList, task);
        task->CheckIsDone();
    }
}
} // namespace glimmets
