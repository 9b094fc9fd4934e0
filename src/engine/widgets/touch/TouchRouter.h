// Hands each frame's touches to the front touch area under them, else to a collider in the world that a
// WorldTouchCamera sees, else to the fall-through receiver.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine
{
class Camera;
class SceneObject;
class ScrollView;

/// A touch from its press to its release.
struct RoutedTouch
{
    enum class ClickRule
    {
        /// A drag cancels the click.
        UnlessDragged,
        /// A drag cancels it only once the touch has gone further than a tap may slip.
        ByTravel,
        Never
    };

    int id = 0;
    /// In pixels from the bottom left.
    Vector2 position;
    Vector2 delta;
    Vector2 totalDelta;
    /// When the finger went down, in the seconds of Time::Realtime.
    double pressedAt = 0;
    Handle<SceneObject> pressed;
    /// The camera and the point of the hit, for a touch on a collider in the world.
    Handle<Camera> camera;
    Vector3 worldPoint;
    bool dragging = false;
    ClickRule clickRule = ClickRule::UnlessDragged;
    Handle<ScrollView> scrollView;
};

class TouchRouter
{
public:
    /// Pixels that a finger moves before it drags, and before a ByTravel touch is no longer a tap.
    static constexpr float DragThreshold = 14;
    static constexpr float ClickThreshold = 40;

    /// The object whose touch area is in front at a pixel, if any.
    static Handle<SceneObject> HitAt(Vector2 pixel);
    /// Whether a finger on the middle of the object's touch area would reach it now: it is shown, on the screen, and
    /// nothing takes the touch in front of it.
    static bool CanReach(const SceneObject& object);
    /// The touch being delivered, and between deliveries the last one.
    static RoutedTouch& Current();
    /// Whether the mouse rests over the object.
    static bool IsHovered(const SceneObject& object);

    static void SetFallThrough(Handle<SceneObject> receiver);
    static Handle<SceneObject> Selected();
    static void Select(Handle<SceneObject> object);

    // The steps of a touch. The frame loop feeds them from the input.
    /// `pressedAt` is when the finger went down, in the seconds of Time::Realtime; by default, now.
    static void Press(int id, Vector2 pixel, std::optional<double> pressedAt = {});
    static void Move(int id, Vector2 pixel);
    static void Release(int id, bool cancelled = false);
    /// Ends every touch in progress as a cancelled one, without a click; the fingers' later moves and releases are
    /// ignored. For whatever takes the screen from under them.
    static void CancelAll();
    static void Hover(Vector2 pixel);
    static void Scroll(Vector2 pixel, float delta);
};

} // namespace engine
