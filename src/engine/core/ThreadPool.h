// Worker threads for file and network work, and the way back to the main thread.
#pragma once

#include <functional>

namespace engine
{

namespace ThreadPool
{
// What the work throws is logged.
void Run(std::function<void()> work);
bool IsBusy();
void WaitUntilIdle();
} // namespace ThreadPool

namespace MainThread
{
// From any thread: runs the work at the start of the next frame, in order of posting.
void Post(std::function<void()> work);
void RunPosted();
void DropPosted();
} // namespace MainThread

} // namespace engine
