/*
 * Scrolls content by moving its own object and shifting the panel's clip the other way. Drags move
 * it directly, while the wheel adds momentum and SpringTo sets a target; LateUpdate then advances
 * whichever applies, with dragging first, then the spring, then the glide. Overshoot is the shared
 * measure of how far the content lies from where it may rest, used for dragging, gliding and
 * instant corrections. Scroll bars are refreshed after the frame's movement.
 */
#include "engine/widgets/scroll/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/scroll/ScrollBar.h"
#include "engine/widgets/tween/Tweens.h"

namespace engine
{
REGISTER_TYPE(ScrollView, Component);
REGISTER_TYPE(ScrollDrag, Component);

namespace
{
constexpr float FramesPerSecond = 60;
// What is left of the momentum after a frame, within the ends and beyond them.
constexpr float GlideFriction = 0.95f;
constexpr float OvershootFriction = 0.6f;
// The part of a drag that still takes effect when it pulls content further beyond its end.
constexpr float OvershootDrag = 0.4f;
constexpr float ReturnStrength = 13;
constexpr float MomentumPerNotch = 9;
constexpr float RestingBelow = 0.05f;

// How far content must move on one axis for the view to show nothing beyond it. `rest` places short content.
float Correction(float contentStart, float contentLength, float viewStart, float viewLength, float rest)
{
    const float spare = viewLength - contentLength;
    // Long content may start anywhere that keeps the view covered. With content 500 long and a
    // view of 200 from 0, the start may lie from -300 to 0, so a start of 20 gives -20. Content
    // 100 long has 100 spare and is put at that share of it.
    const float start = spare >= 0 ? viewStart + spare * rest : Math::Clamp(contentStart, viewStart + spare, viewStart);
    return start - contentStart;
}
} // namespace

void ScrollView::Describe(Type<ScrollView>& type)
{
    type.Field("movement", &ScrollView::movement);
    type.Field("contentPivot", &ScrollView::contentPivot);
    type.Field("padding", &ScrollView::padding);
    type.Field("restrictWithinPanel", &ScrollView::restrictWithinPanel);
    type.OptionalField("verticalScrollBar", &ScrollView::verticalScrollBar);
    type.OptionalField("horizontalScrollBar", &ScrollView::horizontalScrollBar);
    type.OptionalField("emptyState", &ScrollView::emptyState);
    type.Method("ResetPosition", &ScrollView::ResetPosition);
}

Handle<Panel> ScrollView::GetPanel() const
{
    return GetComponent<Panel>();
}

Rect ScrollView::ViewRect() const
{
    return padding.Shrink(GetPanel()->ClipRect());
}

Rect ScrollView::ContentBounds() const
{
    // With nothing to measure, an area the size of the view counts as the content.
    return Layout::BoundsOf(GetTransform(), GetTransform()).value_or(RectAround({}, ViewRect().Size()));
}

bool ScrollView::MovesAlong(Vector2 direction) const
{
    const bool mostlyAcross = std::abs(direction.x) > std::abs(direction.y);
    return movement == Movement::Both || mostlyAcross == (movement == Movement::Horizontal);
}

void ScrollView::MoveRelative(Vector3 delta)
{
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + delta);
    // The clip is in this object's space, so it must move back by the same amount to stay in place
    // while the content passes under it.
    GetPanel()->clipCenter -= delta.XY();
}

void ScrollView::SpringTo(Vector3 position, float strength)
{
    // Left in place, the old momentum would carry on once the spring has arrived.
    momentum = {};
    spring = {position, strength};
}

void ScrollView::Stop()
{
    StopGliding();
    spring.reset();
}

void ScrollView::ResetPosition()
{
    const Vector2 pivot = PivotFraction(contentPivot);
    // The pivot counts from the bottom and the scroll amount from the top, so a top pivot gives 0
    // and a bottom one 1.
    SetScrollAmount({pivot.x, 1 - pivot.y});
}

Vector2 ScrollView::ScrollAmount() const
{
    const Rect content = ContentBounds();
    const Rect view = ViewRect();
    // Content that fits has nothing hidden and reports 0, which also avoids dividing by zero. With
    // 300 hidden and the content's top 150 above the view's, the amount is 0.5.
    const Vector2 hidden = content.Size() - view.Size();
    return {hidden.x > 0 ? Math::Clamp01((view.x - content.x) / hidden.x) : 0,
            hidden.y > 0 ? Math::Clamp01((content.YMax() - view.YMax()) / hidden.y) : 0};
}

void ScrollView::SetScrollAmount(Vector2 amount)
{
    Stop();
    // The bounds below depend on sizes that may have changed since the last layout.
    Layout::Update(GetObject());
    const Rect content = ContentBounds();
    const Rect view = ViewRect();
    // Finds where the content's bottom left belongs. For a view 200 high, content of 500 and
    // amount 0, that is 300 below the view's bottom, which brings the tops level.
    const Vector2 wanted = view.Min() + Vector2::Scale(view.Size() - content.Size(), {amount.x, 1 - amount.y});
    MoveRelative(Vector3::FromXY(AlongMovement(wanted - content.Min())));
    // Content shorter than the view is put where `contentPivot` wants it, whatever the amount was.
    RestrictWithinBounds(true);
    UpdateScrollbars();
}

bool ScrollView::RestrictWithinBounds(bool instant)
{
    const Vector3 correction = Vector3::FromXY(Overshoot());
    if (correction.Magnitude() < RestingBelow)
        return false;
    if (instant)
        MoveRelative(correction);
    else
        SpringTo(GetTransform().LocalPosition() + correction, ReturnStrength);
    return true;
}

void ScrollView::UpdateScrollbars()
{
    if (!verticalScrollBar && !horizontalScrollBar)
        return;
    const Vector2 content = ContentBounds().Size();
    const Vector2 view = ViewRect().Size();
    const Vector2 amount = ScrollAmount();
    if (verticalScrollBar)
        verticalScrollBar->Show(*this, true, amount.y, view.y / std::max(content.y, 1.0f));
    if (horizontalScrollBar)
        horizontalScrollBar->Show(*this, false, amount.x, view.x / std::max(content.x, 1.0f));
}

void ScrollView::BeginDrag()
{
    Stop();
    dragging = true;
    onDragStarted.RaiseGuarded();
}

void ScrollView::Drag(Vector2 delta)
{
    delta = AlongMovement(delta);
    // The overshoot points back towards the allowed range, so a negative product means the drag
    // leads further out. A drag of 10 then moves 4, while dragging back keeps its full length.
    if (restrictWithinPanel && Vector2::Dot(Overshoot(), delta) < 0)
        delta *= OvershootDrag;
    draggedThisFrame += delta;
    MoveRelative(Vector3::FromXY(delta));
    onDragged.RaiseGuarded();
}

void ScrollView::EndDrag()
{
    // Ending a drag that never began raises nothing, and listeners already see the drag as over.
    if (std::exchange(dragging, false))
        onDragFinished.RaiseGuarded();
}

void ScrollView::Scroll(float wheelDelta)
{
    spring.reset();
    // A positive delta moves vertical content down, towards its start. One notch adds 9, which
    // friction lets run for about 180 units in all at 60 frames a second.
    momentum += AlongMovement(Vector2{movement == Movement::Horizontal ? 1.0f : 0, -1} * wheelDelta * MomentumPerNotch);
}

void ScrollView::LateUpdate()
{
    // Runs in the first LateUpdate after each enabling, since OnDisable clears the flag.
    if (!std::exchange(settled, true))
        Settle();
    if (dragging)
        momentum = Vector2::Lerp(momentum, draggedThisFrame, 0.5f);
    else if (spring)
        Advance(*spring, Time::UnscaledDeltaTime());
    else
        Glide(Time::UnscaledDeltaTime());
    // Drag may run several times in a frame, so the sum is cleared only once it has been used.
    draggedThisFrame = {};
    UpdateScrollbars();
    if (emptyState)
        emptyState->SetActive(!HasContent());
}

void ScrollView::OnDisable()
{
    Stop();
    dragging = settled = false;
}

// A view that has just appeared shows its start, unless code has already moved it.
void ScrollView::Settle()
{
    Layout::Update(GetObject());
    if (!restrictWithinPanel || spring)
        return;
    // MoveRelative shifts the clip centre, so zero means that the view has not been scrolled. A
    // position set earlier is only brought within bounds.
    if (GetPanel()->clipCenter == Vector2::zero)
        ResetPosition();
    else
        RestrictWithinBounds(true);
}

bool ScrollView::HasContent() const
{
    // The holders of the items are the view's children, and have a size even when they hold nothing.
    return std::ranges::any_of(GetTransform().ChildList(), [](const Transform* holder) {
        return holder->GetObject().ActiveSelf() && std::ranges::any_of(holder->ChildList(), [](const Transform* item) {
                   return item->GetObject().ActiveSelf();
               });
    });
}

Vector2 ScrollView::AlongMovement(Vector2 delta) const
{
    return {movement == Movement::Vertical ? 0 : delta.x, movement == Movement::Horizontal ? 0 : delta.y};
}

Vector2 ScrollView::Overshoot() const
{
    const Rect content = ContentBounds();
    const Rect view = ViewRect();
    const Vector2 rest = PivotFraction(contentPivot);
    return AlongMovement({Correction(content.x, content.width, view.x, view.width, rest.x),
                          Correction(content.y, content.height, view.y, view.height, rest.y)});
}

void ScrollView::Advance(Spring current, float deltaTime)
{
    const Vector3 remaining = current.target - GetTransform().LocalPosition();
    if (remaining.Magnitude() >= RestingBelow)
        return MoveRelative(remaining * SpringStep(current.strength, deltaTime));
    MoveRelative(remaining);
    // The spring is cleared before the event, so a listener can start a new one without losing it.
    spring.reset();
    onStoppedMoving.RaiseGuarded();
}

void ScrollView::Glide(float deltaTime)
{
    const Vector2 overshoot = restrictWithinPanel ? Overshoot() : Vector2{};
    const bool isBeyondEnd = overshoot.Magnitude() >= RestingBelow;
    if (momentum == Vector2::zero && !isBeyondEnd)
        return;
    const float frames = deltaTime * FramesPerSecond;
    // Momentum is a distance per frame at 60 frames a second, and `frames` scales it to the time
    // that passed. Beyond an end, the pull back is added on top.
    MoveRelative(Vector3::FromXY(momentum * frames + overshoot * SpringStep(ReturnStrength, deltaTime)));
    // The power makes friction independent of the frame rate: one step of two frames leaves 0.95 *
    // 0.95 = 0.9025, as two single steps do.
    momentum *= std::pow(isBeyondEnd ? OvershootFriction : GlideFriction, frames);
    // Friction alone would only approach zero, so a small rest is cut off, and the event is raised
    // once for it.
    if (momentum != Vector2::zero && momentum.Magnitude() < RestingBelow)
    {
        momentum = {};
        onStoppedMoving.RaiseGuarded();
    }
}

void ScrollDrag::Describe(Type<ScrollDrag>& type)
{
    type.OptionalField("scrollView", &ScrollDrag::scrollView);
}

} // namespace engine
