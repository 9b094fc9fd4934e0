/*
 * Runs work on a fixed set of detached threads and keeps a second queue for work that must run on
 * the main thread. A worker takes the oldest entry, runs it through Guarded without holding the
 * lock, and only then counts it as ended. Posted work waits under a lock of its own until
 * RunPosted or DropPosted empties its queue.
 */
#include "engine/core/ThreadPool.h"

#include "engine/core/Errors.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/FatalSignals.h"

#include <condition_variable>
#include <thread>

namespace engine
{
namespace
{

constexpr int workerCount = 4;

class Workers
{
public:
    Workers()
    {
        // The threads keep this object's address and never end, so it must never be destroyed.
        for (int i = 0; i < workerCount; ++i)
            std::thread(&Workers::Serve, this).detach();
    }

    void Add(std::function<void()> work)
    {
        const std::scoped_lock lock(mutex);
        queue.push_back(std::move(work));
        // Counted until the work has ended, not until it is taken: IsBusy stays true while the
        // queue is empty but a worker still runs.
        ++unfinished;
        workArrived.notify_one();
    }

    bool IsBusy()
    {
        const std::scoped_lock lock(mutex);
        return unfinished > 0;
    }

    void WaitUntilIdle()
    {
        std::unique_lock lock(mutex);
        // Work in the pool must not wait here, because it counts as unfinished itself and would
        // wait forever.
        workEnded.wait(lock, [this] { return unfinished == 0; });
    }

private:
    std::function<void()> Take()
    {
        std::unique_lock lock(mutex);
        workArrived.wait(lock, [this] { return !queue.empty(); });
        std::function<void()> work = std::move(queue.front());
        queue.pop_front();
        return work;
    }

    [[noreturn]] void Serve()
    {
        const FatalSignals::ThreadStack reportStack;
        for (;;)
        {
            // No lock is held here, so the work may call Run itself.
            Guarded(Take());
            const std::scoped_lock lock(mutex);
            --unfinished;
            workEnded.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable workArrived;
    std::condition_variable workEnded;
    std::deque<std::function<void()>> queue;
    int unfinished = 0;
};

struct PostedWork
{
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
};

// Empties the queue in one step, so the work runs unlocked and may post again; what it posts waits
// for the next RunPosted.
std::vector<std::function<void()>> TakePosted()
{
    auto& posted = Immortal<PostedWork>();
    const std::scoped_lock lock(posted.mutex);
    return std::exchange(posted.queue, {});
}

} // namespace

void ThreadPool::Run(std::function<void()> work)
{
    Immortal<Workers>().Add(std::move(work));
}

bool ThreadPool::IsBusy()
{
    return Immortal<Workers>().IsBusy();
}

void ThreadPool::WaitUntilIdle()
{
    Immortal<Workers>().WaitUntilIdle();
}

void MainThread::Post(std::function<void()> work)
{
    auto& posted = Immortal<PostedWork>();
    const std::scoped_lock lock(posted.mutex);
    posted.queue.push_back(std::move(work));
}

void MainThread::RunPosted()
{
    for (const auto& work : TakePosted())
        Guarded(work);
}

void MainThread::DropPosted()
{
    TakePosted();
}

} // namespace engine
