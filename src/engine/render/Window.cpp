/*
 * Opens the one SDL window with its OpenGL ES 3.0 context and ties it to the frame loop. State
 * owns the SDL objects and the device, and `current` lets the two frame systems find the window.
 * In each frame polling takes in events and follows the window's size, and presenting draws the
 * picture and swaps the buffers. An offscreen window is a hidden one that both systems pass over;
 * its picture size is set once, from the options.
 */
#include "engine/render/Window.h"

#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/WindowEvents.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/FrameLoop.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#define GLIMMETS_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLIMMETS_LEAK_CHECKER 1
#endif
#endif
#ifdef GLIMMETS_LEAK_CHECKER
#include <dlfcn.h>
#include <link.h>
#endif

namespace engine
{
namespace
{

Window* current = nullptr;

void PollVisibleWindow()
{
    // The frame systems exist without a window too, so each call has to look for one.
    if (current && !current->IsOffscreen())
        current->PollEvents();
}

void PresentVisibleWindow()
{
    if (current && !current->IsOffscreen())
        current->Present();
}

const FrameSystem polling(FramePhase::Input, PollVisibleWindow, -200);
const FrameSystem presenting(FramePhase::Draw, PresentVisibleWindow);

[[noreturn]] void FailForDisplay(std::string_view reason)
{
    throw NotSupportedError(fmt::format("No usable display: {}", reason));
}

/// Null leaves the choice to SDL. Wayland needs a runtime folder, and prints a complaint if it is tried without one.
const char* PreferredDriver()
{
    return SDL_getenv("SDL_VIDEODRIVER") || SDL_getenv("XDG_RUNTIME_DIR") ? nullptr : "x11";
}

/// Keeps SDL's video system running.
struct VideoSystem
{
    explicit VideoSystem(bool offscreen)
    {
        // SDL would otherwise turn an interrupt into a quit event, and an offscreen window polls
        // no events. The hint has to come before SDL_VideoInit, which starts SDL's event handling.
        if (offscreen)
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Keeps a touch from arriving a second time as a mouse event.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_VideoInit(offscreen ? "offscreen" : PreferredDriver()) != 0)
            FailForDisplay(SDL_GetError());
    }
    ~VideoSystem() { SDL_VideoQuit(); }
};

/// SDL falls back on drivers that show nothing; they count only when asked for by name.
bool HasRealDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

// Looks at the height alone; the caller scales the width by the same factor. With 1040 usable
// rows, a height of 1280 gives 0.7475, so 720x1280 opens as 538x957. If the desktop's size is
// unknown, the window keeps its full size.
float ScaleToFitDesktop(int height)
{
    constexpr float roomForDecorations = 0.92f;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || height <= desktop.h)
        return 1;
    return roomForDecorations * static_cast<float>(desktop.h) / static_cast<float>(height);
}

SDL_Window* CreateSdlWindow(const Window::Options& options)
{
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // This window is there to carry the GL context, so its own size does not matter.
    if (options.offscreen)
        return SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!HasRealDisplay())
        FailForDisplay("neither X11 nor Wayland answers");
    const float scale = ScaleToFitDesktop(options.height);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            Math::RoundToInt(static_cast<float>(options.width) * scale),
                            Math::RoundToInt(static_cast<float>(options.height) * scale),
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

Vector2 ToVector(int x, int y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// The GL driver holds some memory in its own globals until it is unloaded, and never frees it. SDL unloads the driver
/// when its video system stops, before the leak checker looks at exit, which then finds that memory unreachable and
/// blames the game. Under the checker the driver therefore stays loaded, as does every other library loaded by then.
void KeepLibrariesLoaded()
{
#ifdef GLIMMETS_LEAK_CHECKER
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            // The main program is listed with an empty name and is skipped. RTLD_NOLOAD loads
            // nothing new, and RTLD_NODELETE marks the library to stay.
            if (*library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            // Zero goes on to the next library.
            return 0;
        },
        nullptr);
#endif
}

} // namespace

// The order of the members matters. They are destroyed from last to first: the device while its
// context still exists, then the context, the window, and SDL's video system at the end. The same
// happens to those already built if the constructor throws.
struct Window::State
{
    explicit State(const Options& options) : offscreen(options.offscreen), video(offscreen)
    {
        window.reset(CreateSdlWindow(options));
        if (window)
            context.reset(SDL_GL_CreateContext(window.get()));
        // Catches a failed window as well, since the context is then still null.
        if (!context)
            FailForDisplay(SDL_GetError());
        // Has to follow the creation of the context, by which time the GL driver is loaded.
        KeepLibrariesLoaded();
        // The device comes last because it needs the context, which SDL made current when it
        // created it.
        device.emplace();
    }

    // SDL gives the window's size in its own units and the drawable's in pixels, and on a
    // high-density display they differ. An 800x600 window with 1600x1200 pixels gets a picture of
    // 900x1200 between bars of 350. The events are given both sizes, so that positions can be
    // converted.
    void FollowSize()
    {
        int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
        SDL_GetWindowSize(window.get(), &width, &height);
        SDL_GL_GetDrawableSize(window.get(), &pixelWidth, &pixelHeight);
        picture = Screen::FitInto(pixelWidth, pixelHeight);
        Screen::SetSize(static_cast<int>(picture.width), static_cast<int>(picture.height));
        events.SetLayout(picture, ToVector(width, height), ToVector(pixelWidth, pixelHeight));
    }

    bool offscreen;
    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<Device> device;
    WindowEvents events;
    Rect picture;
};

Window::Window(const Options& options)
{
    if (current)
        throw InvalidOperationError("There already is a window");
    state = std::make_unique<State>(options);
    // Set after State is complete, so a failed start leaves no current window behind.
    current = this;
    if (options.offscreen)
    {
        const Rect picture = Screen::FitInto(options.width, options.height);
        Screen::SetSize(static_cast<int>(picture.width), static_cast<int>(picture.height));
        return;
    }
    // The smallest size is itself 3:4, so it has no bars.
    SDL_SetWindowMinimumSize(state->window.get(), 240, 320);
    SDL_GL_SetSwapInterval(1);
    state->FollowSize();
    FrameLoop::SetDrawing(true);
}

Window::~Window()
{
    // Cleared before `state` is destroyed, so nobody finds a window that is half gone.
    current = nullptr;
}

Window* Window::Current()
{
    return current;
}

void Window::SetKeepAwake(bool keepAwake)
{
    // Does nothing without a window, which is what keeps SDL's video system running.
    if (current)
        keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::SetIcon(const Image& icon)
{
    constexpr int bytesPerPixel = sizeof(Color32);
    // The surface borrows these pixels and does not copy them, so they must outlive it. SDL takes
    // its own copy for the icon, after which both can go.
    Image pixels = icon;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.Pixels().data(), icon.Width(), icon.Height(), 8 * bytesPerPixel,
                                           icon.Width() * bytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(state->window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::PollEvents()
{
    if (state->offscreen)
        return;
    // Pumping first brings the window's size up to date, so that the events below are dispatched
    // with the new layout.
    SDL_PumpEvents();
    state->FollowSize();
    for (SDL_Event event; SDL_PollEvent(&event);)
        state->events.Dispatch(event);
}

void Window::Present()
{
    // A minimized window shows nothing, so drawing and swapping are skipped.
    if (SDL_GetWindowFlags(state->window.get()) & SDL_WINDOW_MINIMIZED)
        return;
    state->device->DrawToWindow(state->picture);
    SDL_GL_SwapWindow(state->window.get());
}

bool Window::IsOffscreen() const
{
    return state->offscreen;
}

Device& Window::GetDevice()
{
    return *state->device;
}

} // namespace engine
