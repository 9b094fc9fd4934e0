// Runs long work in steps after each frame's updates, most urgent first, for as long as the frame has time to spare.
// A more urgent task interrupts the running one between two steps. It also finishes the threaded tasks.
#pragma once

#include "game/foundation/SingletonBehavior.h"
#include "game/foundation/ThreadedTask.h"

namespace glimmets
{
class BackgroundTaskManager : public SpawningSingletonBehavior<BackgroundTaskManager>
{
public:
    class Task
    {
    public:
        enum class EPriority
        {
            Critical,
            High,
            Normal,
            Low
        };

        explicit Task(EPriority priority) : priority(priority) {}
        virtual ~Task() = default;

        /// Does one short step and answers whether the task is finished. After an error it is stepped again.
        virtual bool Update() = 0;

        EPriority Priority() const { return priority; }

    private:
        EPriority priority;
    };

    using EPriority = Task::EPriority;

    static constexpr float TargetSecondsPerFrame = 1.0f / 30;
    static constexpr float MaxWindowLength = 1.0f / 60;

    void EnqueueTask(std::shared_ptr<Task> task);
    void StartThreadedTask(std::shared_ptr<ThreadedTask> task);
    bool HasWork() const;
    /// The task that the next step belongs to, or null.
    std::shared_ptr<Task> GetPendingTask() const;
    /// Steps the active task, and takes up the next one once it has finished.
    void DoWork();

protected:
    void AwakeDerived() override;
    void LateUpdate() override;

private:
    static constexpr std::array PriorityList = {EPriority::Critical, EPriority::High, EPriority::Normal,
                                                EPriority::Low};

    void TakePendingTask();
    void Pump(float budget);
    bool IsOwedAStep() const;

    std::array<std::deque<std::shared_ptr<Task>>, PriorityList.size()> taskQueue;
    std::vector<std::shared_ptr<Task>> interruptStack;
    std::shared_ptr<Task> activeTask;
    BackgroundThreadTaskManager threadTaskManager;
    double lastWindowEnd = 0;
    int pumpsThisFrame = 0;
    int starvedFrames = 0;
};
} // namespace glimmets
