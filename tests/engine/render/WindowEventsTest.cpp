#include "engine/render/WindowEvents.h"

#include "engine/input/Input.h"
#include "support/EngineTest.h"

#include <SDL.h>

namespace engine
{
namespace
{
// A window twice as wide as its square picture, with a bar of 50 pixels on each side.
class WindowEventsTest : public EngineTest
{
protected:
    WindowEventsTest() { events.SetLayout({50, 0, 100, 100}, {200, 100}, {200, 100}); }

    void Mouse(Uint32 type, int x, int y)
    {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION)
            event.motion = {.type = type, .x = x, .y = y};
        else
            event.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
        events.Dispatch(event);
    }

    void Finger(Uint32 type, float x, float y)
    {
        SDL_Event event{};
        event.tfinger = {.type = type, .fingerId = 7, .x = x, .y = y};
        events.Dispatch(event);
    }

    // The touches of the next frame, as phase and position.
    std::string NextFrame()
    {
        Step();
        std::string seen;
        for (const Touch& touch : Input::Touches())
            seen += fmt::format("{}@{},{} ", int(touch.phase), touch.position.x, touch.position.y);
        return seen;
    }

    WindowEvents events;
};

TEST_F(WindowEventsTest, APressBesideThePictureIsNoTouch)
{
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 50);
    Mouse(SDL_MOUSEBUTTONUP, 10, 50);
    Finger(SDL_FINGERDOWN, 0.98f, 0.5f);
    Finger(SDL_FINGERMOTION, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 0.5f, 0.5f);
    EXPECT_EQ(NextFrame(), "");
    EXPECT_EQ(NextFrame(), "");
    // The next press in the picture is the game's, with its release.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    Mouse(SDL_MOUSEBUTTONUP, 100, 50);
    EXPECT_EQ(NextFrame(), "0@50,50 ");
    EXPECT_EQ(NextFrame(), "3@50,50 ");
}

TEST_F(WindowEventsTest, ADragThatLeavesThePictureGoesOnAndEndsWhereItIsLetGo)
{
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 25);
    Mouse(SDL_MOUSEMOTION, 190, 25);
    Mouse(SDL_MOUSEBUTTONUP, 190, 25);
    EXPECT_EQ(NextFrame(), "0@50,75 ");
    EXPECT_EQ(NextFrame(), "1@140,75 ");
    EXPECT_EQ(NextFrame(), "3@140,75 ");
    EXPECT_EQ(NextFrame(), "");
}

} // namespace
} // namespace engine
