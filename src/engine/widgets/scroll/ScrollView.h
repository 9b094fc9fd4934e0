// Scrolls the content of the clipping panel on its object: the object moves and the clip shifts the opposite way.
// A drag or the wheel on anything inside it moves it; it glides on, and springs back from beyond its ends.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/layout/Placement.h"

namespace engine
{
class Panel;
class ScrollBar;

class ScrollView : public Component
{
public:
    enum class Movement
    {
        Vertical,
        Horizontal,
        Both
    };

    static void Describe(Type<ScrollView>& type);

    Handle<Panel> GetPanel() const;
    /// The clipped area without the padding, in the view's own space.
    Rect ViewRect() const;
    /// The rectangle around the content, in the view's own space.
    Rect ContentBounds() const;
    bool MovesAlong(Vector2 direction) const;
    /// The part of `delta` that lies along the axes it moves on.
    Vector2 AlongMovement(Vector2 delta) const;
    bool IsDragging() const { return dragging; }
    /// Units per frame, as left by the last drag.
    Vector2 CurrentMomentum() const { return momentum; }

    /// Moves the content by `delta` units.
    void MoveRelative(Vector3 delta);
    /// Glides until the view's object is at this local position.
    void SpringTo(Vector3 position, float strength);
    /// Ends any glide or spring.
    void Stop();
    void StopGliding() { momentum = {}; }
    /// Shows the start of the content at once.
    void ResetPosition();
    /// How far it is scrolled, from 0 at the left and top to 1 at the right and bottom.
    Vector2 ScrollAmount() const;
    void SetScrollAmount(Vector2 amount);
    /// Brings back content that has gone beyond its ends; answers whether it had.
    bool RestrictWithinBounds(bool instant);
    void UpdateScrollbars();

    void BeginDrag();
    /// `delta` is in units.
    void Drag(Vector2 delta);
    void EndDrag();
    void Scroll(float wheelDelta);

    Movement movement = Movement::Vertical;
    /// Where content smaller than the view rests, and where ResetPosition goes.
    Pivot contentPivot = Pivot::TopLeft;
    /// Room kept between the content and the view's edges.
    Insets padding;
    bool restrictWithinPanel = true;
    Handle<ScrollBar> verticalScrollBar;
    Handle<ScrollBar> horizontalScrollBar;
    /// Shown while the view holds nothing.
    Handle<SceneObject> emptyState;

    Event<> onDragStarted;
    Event<> onDragged;
    Event<> onDragFinished;
    Event<> onStoppedMoving;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Spring
    {
        Vector3 target;
        float strength = 0;
    };

    void Settle();
    bool HasContent() const;
    /// The move that would bring the content back within its ends.
    Vector2 Overshoot() const;
    void Advance(Spring current, float deltaTime);
    void Glide(float deltaTime);

    std::optional<Spring> spring;
    Vector2 momentum;
    Vector2 draggedThisFrame;
    bool dragging = false;
    bool settled = false;
};
ENUM_NAMES(ScrollView::Movement, Vertical, Horizontal, Both)

/// Sends the drags on its object to a scroll view that is not above it.
class ScrollDrag : public Component
{
public:
    static void Describe(Type<ScrollDrag>& type);

    Handle<ScrollView> scrollView;
};

} // namespace engine
