/*
 * Holds the size of the game's picture and works out which part of a window it fills.
 */
#include "engine/render/Screen.h"

#include "engine/core/Lifetime.h"

namespace engine
{
namespace
{

struct PixelSize
{
    int width = 720;
    int height = 1280;
};

RunState<PixelSize> screenSize;

} // namespace

int Screen::Width()
{
    return screenSize->width;
}

int Screen::Height()
{
    return screenSize->height;
}

Vector2 Screen::Size()
{
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

// At least 1 each way, so that code dividing by the size does not meet zero.
void Screen::SetSize(int width, int height)
{
    *screenSize = {std::max(width, 1), std::max(height, 1)};
}

Rect Screen::FitInto(int windowWidth, int windowHeight)
{
    // A 1920x1080 window gives a column 810 wide with bars of 555; a 720x1280 one would allow 960,
    // so it is filled.
    const int width = std::min(windowWidth, windowHeight * 3 / 4);
    const int bar = (windowWidth - width) / 2;
    return {static_cast<float>(bar), 0, static_cast<float>(width), static_cast<float>(windowHeight)};
}

} // namespace engine
