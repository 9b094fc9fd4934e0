#pragma once

#include "engine/core/Math.h"

union SDL_Event;
struct SDL_MouseButtonEvent;

namespace engine
{

/// Turns the window system's events into input and into notices for the frame loop.
class WindowEvents
{
public:
    /// Where the picture lies in the window, in pixels; the window's size in the units of its events, and in pixels.
    void SetLayout(Rect picture, Vector2 windowSize, Vector2 pixelSize);
    void Dispatch(const SDL_Event& event);

private:
    Vector2 ToScreen(Vector2 fractionOfWindow) const;
    Vector2 MouseToScreen(int x, int y) const;
    void OnMouseButton(const SDL_MouseButtonEvent& event, bool down);
    void OnFinger(const SDL_Event& event);
    /// Whether a position from ToScreen lies in the picture.
    bool InPicture(Vector2 position) const;

    Rect picture;
    Vector2 windowSize{1, 1};
    Vector2 pixelSize{1, 1};
    /// The system's id of each finger that is down, at the index that the game knows it by.
    std::array<std::optional<std::int64_t>, 10> fingers;
    /// Whether the left button went down outside the picture: the game gets neither that press nor its release.
    bool pressedOutside = false;
};

} // namespace engine
