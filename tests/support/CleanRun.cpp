// Every test begins and ends on a clean run, whatever its fixture: what one test leaves in the process-wide state
// (the notification bus, singletons, caches, the clock) must not reach the next, in whatever order they run.
#include "engine/scene/FrameLoop.h"

#include <gtest/gtest.h>

namespace
{

class CleanRun : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { engine::FrameLoop::Reset(); }
    // After the fixture is gone, so that its own clean-up still sees what it made.
    void OnTestEnd(const testing::TestInfo&) override { engine::FrameLoop::Reset(); }
};

// The list of listeners takes ownership.
[[maybe_unused]] const bool isInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new CleanRun);
    return true;
}();

} // namespace
