/*
 * Gives each test a reset engine, a fresh temporary folder and a fixed random seed, and moves time
 * on by whole frames when asked. Logged errors are gathered throughout and settled against the
 * expected ones in the destructor.
 */
#include "support/EngineTest.h"

#include "engine/core/Random.h"
#include "engine/net/BackgroundWork.h"
#include "engine/platform/Platform.h"

namespace engine
{

EngineTest::EngineTest()
{
    // mkdtemp replaces the six X's in place, so it needs a writable string.
    std::string pattern = std::filesystem::temp_directory_path() / "glimmets-test-XXXXXX";
    tempFolder = &Require(mkdtemp(pattern.data()), "temporary folder");
    FrameLoop::Reset();
    Platform::SetDataFolder(tempFolder);
    Random::Seed(1);
    // Listening starts last, so errors logged while resetting are not held against the test.
    listener.emplace([this](LogLevel level, const std::string& message) { OnLogged(level, message); });
}

EngineTest::~EngineTest()
{
    // Reset while the listener is still there, so that errors logged during the tear-down count.
    FrameLoop::Reset();
    listener.reset();
    std::error_code ignored;
    std::filesystem::remove_all(tempFolder, ignored);

    for (const std::string& expected : expectedErrors)
    {
        const auto matches = [&](const std::string& error) { return error.find(expected) != std::string::npos; };
        // One text clears every error that contains it, and must clear at least one. An error is
        // used up by the first text that matches it.
        EXPECT_GT(std::erase_if(loggedErrors, matches), 0u) << "No error was logged containing: " << expected;
    }
    if (!loggedErrors.empty())
        ADD_FAILURE() << loggedErrors.size() << " unexpected error(s), the first: " << loggedErrors.front();
}

void EngineTest::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        FrameLoop::Step();
}

void EngineTest::RunFor(float seconds)
{
    Step(Math::RoundToInt(seconds / FrameLoop::frameTime));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the first step and again after the last: 3 frames allow 4
    // tests, and 0 seconds still allow one.
    for (int frames = Math::RoundToInt(seconds / FrameLoop::frameTime); !condition(); --frames)
    {
        if (frames <= 0)
            return false;
        // Letting background work finish before each frame keeps the outcome from depending on how
        // fast other threads run.
        BackgroundWork::WaitUntilIdle();
        Step();
    }
    return true;
}

void EngineTest::ExpectError(std::string text)
{
    expectedErrors.push_back(std::move(text));
}

void EngineTest::OnLogged(LogLevel level, const std::string& message)
{
    // Messages may be logged from other threads.
    const std::scoped_lock lock(errorMutex);
    if (level >= LogLevel::Error)
        loggedErrors.push_back(message);
}

} // namespace engine
