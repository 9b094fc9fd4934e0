// A clean engine on a hand-stepped clock, with a folder of its own. Any error that is logged and not expected fails
// the test.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Templates.h"

#include <gtest/gtest.h>

namespace engine
{

class EngineTest : public testing::Test
{
protected:
    EngineTest();
    ~EngineTest() override;

    static void Step(int frames = 1);
    static void RunFor(float seconds);
    // Steps until the condition holds, for at most that much game time. Answers whether it came to hold.
    static bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    // Errors containing this text are allowed from now on, and at least one must have been logged by the end.
    void ExpectError(std::string text);
    const std::filesystem::path& TempFolder() const { return tempFolder; }

    template <class T>
    static Handle<T> Spawn(const Handle<Transform>& parent = {})
    {
        return SceneObject::Create(TypeOf<T>().Name(), parent)->template AddComponent<T>();
    }

private:
    void OnLogged(LogLevel level, const std::string& message);

    std::filesystem::path tempFolder;
    std::mutex errorMutex;
    std::vector<std::string> loggedErrors;
    std::vector<std::string> expectedErrors;
    std::optional<Log::Listener> listener;
};

} // namespace engine
