#pragma once

#include "engine/core/Math.h"

namespace engine
{

/// The picture that the game draws, in pixels: the window without its letterbox bars. 720x1280 until it is set.
class Screen
{
public:
    static int Width();
    static int Height();
    static Vector2 Size();
    static void SetSize(int width, int height);

    /// The part of a window that the picture takes: all of it, or a centred 3:4 column when it is wider than that.
    static Rect FitInto(int windowWidth, int windowHeight);
};

} // namespace engine
