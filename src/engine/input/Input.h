#pragma once

#include "engine/core/Math.h"

namespace engine
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled
};

/// One finger in one frame, in pixels from the bottom left of the screen.
struct Touch
{
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;
    /// When the press was posted, in the seconds of Time::Realtime. The window posts what it fetched at the start of a
    /// frame, and each press waits for a frame of its own, so this may be a frame or more before the frame showing it.
    double pressedAt = 0;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

enum class Key
{
    Escape,
    Backspace,
    Delete,
    Enter,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End
};

/// What the player does in this frame. The window and the driver post events at any time; each frame takes as many as
/// it can show without losing one, so a press and its release are never seen in the same frame. The mouse is finger 0.
class Input
{
public:
    /// In the order in which they began. A touch is still listed, with its position, in the frame of its release.
    static std::span<const Touch> Touches();
    static int TouchCount();
    /// Throws OutOfRangeError beyond the count.
    static const Touch& GetTouch(int index);

    /// Where the mouse is, pressed or not.
    static Vector2 MousePosition();
    /// Notches turned in this frame; positive is away from the player.
    static float WheelDelta();

    /// Whether the key went down, or repeated, in this frame.
    static bool KeyPressed(Key key);
    /// Escape, or Backspace outside a text field. While something holds the back key, it reaches only the latest
    /// holder, which asks with itself as `asker`.
    static bool BackPressed(const void* asker = nullptr);
    /// For what stands in front of the game's screens, so that the back key closes it and not the screen under it.
    static void HoldBack(const void* holder);
    static void ReleaseBack(const void* holder);
    static const std::string& TypedText();

    /// Set by a text field for as long as it has the focus.
    static void SetTextEntry(bool active);
    static bool TextEntry();

    static void PostPress(Vector2 position, int fingerId = 0);
    /// Moves a finger that is down; finger 0 also hovers while it is up.
    static void PostMove(Vector2 position, int fingerId = 0);
    static void PostRelease(Vector2 position, int fingerId = 0);
    /// Ends every touch without a release, as when the window loses the focus.
    static void PostCancel();
    static void PostWheel(float notches);
    static void PostKey(Key key);
    static void PostText(std::string text);
    /// Whether posted events still wait for a frame.
    static bool HasPendingEvents();
};

} // namespace engine
