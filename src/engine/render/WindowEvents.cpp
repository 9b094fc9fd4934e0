/*
 * Sorts SDL events by type: keys, text, wheel and pointer go to Input, while focus, minimising and
 * quitting go to the frame loop. Mouse and finger positions meet in ToScreen, which gives pixels
 * counted from the picture's lower left corner, so one test tells for both whether a press lies in
 * the picture. SetLayout feeds that conversion and has to be called again when the window or the
 * picture changes, or presses land in the wrong place.
 */
#include "engine/render/WindowEvents.h"

#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"

#include <SDL.h>

namespace engine
{
namespace
{

constexpr std::array<std::pair<SDL_Keycode, Key>, 13> keys{{
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
}};

void OnKey(const SDL_KeyboardEvent& event)
{
    // A held key repeats only while typing: it must not back out of one screen after another.
    if (event.repeat && (!Input::TextEntry() || event.keysym.sym == SDLK_ESCAPE))
        return;
    for (const auto& [code, key] : keys)
        if (code == event.keysym.sym)
            Input::PostKey(key);
}

void OnWindowChange(const SDL_WindowEvent& event)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return FrameLoop::NotifyFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release of a held press may never reach a window without focus, so the press is
        // cancelled here.
        Input::PostCancel();
        return FrameLoop::NotifyFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
        return FrameLoop::NotifyPause(true);
    case SDL_WINDOWEVENT_RESTORED:
        return FrameLoop::NotifyPause(false);
    }
}

} // namespace

void WindowEvents::SetLayout(Rect newPicture, Vector2 newWindowSize, Vector2 newPixelSize)
{
    picture = newPicture;
    windowSize = newWindowSize;
    pixelSize = newPixelSize;
}

void WindowEvents::Dispatch(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT:
        return FrameLoop::RequestQuit();
    case SDL_WINDOWEVENT:
        return OnWindowChange(event.window);
    case SDL_KEYDOWN:
        return OnKey(event.key);
    case SDL_TEXTINPUT:
        return Input::PostText(event.text.text);
    case SDL_MOUSEWHEEL:
        return Input::PostWheel(event.wheel.preciseY);
    case SDL_MOUSEMOTION:
        return Input::PostMove(MouseToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
        return OnMouseButton(event.button, true);
    case SDL_MOUSEBUTTONUP:
        return OnMouseButton(event.button, false);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return OnFinger(event);
    }
}

// A press in the bars beside the picture, where the window's shape differs from it, is no touch: nothing of the game
// lies there. A drag that began in the picture goes on when it leaves it, and is let go wherever that happens.
void WindowEvents::OnMouseButton(const SDL_MouseButtonEvent& event, bool down)
{
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const Vector2 position = MouseToScreen(event.x, event.y);
    if (down)
    {
        // Kept until the release, which is then swallowed too and clears it for the next press.
        pressedOutside = !InPicture(position);
        if (!pressedOutside)
            Input::PostPress(position);
    }
    else if (!std::exchange(pressedOutside, false))
        Input::PostRelease(position);
}

void WindowEvents::OnFinger(const SDL_Event& event)
{
    const std::optional<std::int64_t> systemId = event.tfinger.fingerId;
    const Vector2 position = ToScreen({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN && !InPicture(position))
        return;
    // A new finger takes the first empty entry, and a later event looks for the entry with its id.
    // With ids 7 and 9 at 0 and 1, lifting 7 empties entry 0 for the next finger, while 9 stays at
    // 1.
    const auto slot = std::ranges::find(fingers, event.type == SDL_FINGERDOWN ? std::nullopt : systemId);
    // Reached by an eleventh finger, and by the motion or lift of one that went down in the bars.
    if (slot == fingers.end())
        return;
    *slot = event.type == SDL_FINGERUP ? std::nullopt : systemId;
    const auto post = event.type == SDL_FINGERDOWN ? Input::PostPress
                      : event.type == SDL_FINGERUP ? Input::PostRelease
                                                   : Input::PostMove;
    post(position, static_cast<int>(slot - fingers.begin()));
}

bool WindowEvents::InPicture(Vector2 position) const
{
    // The corner is zero because ToScreen has already taken off the picture's own.
    return Rect{0, 0, picture.width, picture.height}.Contains(position);
}

Vector2 WindowEvents::ToScreen(Vector2 fractionOfWindow) const
{
    // Fractions run down from the window's top, pixels up from its bottom. With 1000 by 1280
    // pixels and the picture at (140, 0), the fraction (0.5, 0.25) is pixel (500, 960), and (360,
    // 960) in the picture.
    return Vector2::Scale({fractionOfWindow.x, 1 - fractionOfWindow.y}, pixelSize) - picture.Min();
}

Vector2 WindowEvents::MouseToScreen(int x, int y) const
{
    // Mouse events count in window units, which may be larger than pixels; dividing gives the
    // fractions that finger events already carry.
    return ToScreen({static_cast<float>(x) / windowSize.x, static_cast<float>(y) / windowSize.y});
}

} // namespace engine
