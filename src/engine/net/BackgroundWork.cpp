#include "engine/net/BackgroundWork.h"

#include "engine/core/ThreadPool.h"

#include <thread>

namespace engine
{
namespace
{

std::atomic<int> underWay;

} // namespace

BackgroundWork::BackgroundWork()
{
    ++underWay;
}

BackgroundWork::~BackgroundWork()
{
    --underWay;
}

bool BackgroundWork::IsIdle()
{
    // Each side can hand work to the other just before it ends, hence the second look.
    return underWay == 0 && !ThreadPool::IsBusy() && underWay == 0;
}

bool BackgroundWork::WaitUntilIdle(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!IsIdle())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

} // namespace engine
