// Tells whether anything is under way on other threads: requests, socket traffic or pool jobs. A loop stepped by
// hand waits on it between frames, so that its clock does not outrun the replies.
#pragma once

#include <chrono>

namespace engine
{

class BackgroundWork
{
public:
    // Network work counts as under way for as long as one of these lives.
    BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    ~BackgroundWork();

    static bool IsIdle();
    // False when something is still under way after `limit`.
    static bool WaitUntilIdle(std::chrono::milliseconds limit = std::chrono::seconds(10));
};

} // namespace engine
