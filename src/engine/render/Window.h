#pragma once

#include "engine/core/Errors.h"

namespace engine
{

class Device;
class Image;

/// The resizable window with its graphics context; at most one exists. While a visible one does, every frame is drawn
/// and shown.
class Window
{
public:
    struct Options
    {
        std::string title{};
        int width = 720;
        int height = 1280;
        /// Needs no display, and draws only for Graphics::Capture.
        bool offscreen = false;
    };

    /// Sets the screen's size; a visible window shrinks to fit the desktop. Throws NotSupportedError, with a message of
    /// one line, when there is no usable display.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Null while there is none.
    static Window* Current();

    /// Holds off the screen saver, or leaves it to the system again.
    static void SetKeepAwake(bool keepAwake);
    void SetIcon(const Image& icon);

    /// Hands the player's input to Input, and tells the frame loop of focus, minimising and the wish to quit. The frame
    /// loop calls it for a visible window.
    void PollEvents();
    /// Draws the scene and shows it. The frame loop calls it for a visible window.
    void Present();

    bool IsOffscreen() const;
    Device& GetDevice();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace engine
