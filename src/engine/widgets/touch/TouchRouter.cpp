/*
 * Turns each frame's input into calls on the receivers of the object under it. Press finds the
 * target and keeps it for the later steps, Move turns travel into a drag and may bring in a scroll
 * view, and Release ends the drag and decides about the click. These steps work on state->current,
 * which receivers can change through Current(); Press and Move then copy it back into the map of
 * touches in progress, so a click rule set on press still holds at the release.
 */
#include "engine/widgets/touch/TouchRouter.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Showing.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "engine/widgets/touch/TouchArea.h"
#include "engine/widgets/touch/TouchMap.h"
#include "engine/widgets/touch/TouchReceiver.h"
#include "engine/widgets/touch/WorldTouchCamera.h"

namespace engine
{
namespace
{
struct RouterState
{
    std::map<int, RoutedTouch> touches;
    RoutedTouch current;
    Handle<SceneObject> fallThrough;
    Handle<SceneObject> selected;
    Handle<SceneObject> hovered;
    Vector2 mouse;
};

RunState<RouterState> state;

template <class... Args>
void Notify(const Handle<SceneObject>& object, void (TouchReceiver::*message)(Args...), Args... args)
{
    if (!object)
        return;
    // Each handle is tested just before its call, since an earlier receiver may have destroyed a
    // later one.
    for (const Handle<TouchReceiver>& receiver : object->GetComponents<TouchReceiver>())
        if (receiver)
            Guarded([&] { (*receiver.*message)(args...); });
}

Handle<SceneObject> TargetOf(RoutedTouch& touch)
{
    if (const auto control = TouchRouter::HitAt(touch.position))
        return control;
    // Pick also notes the camera and the point of the hit in the touch, which is why the touch is
    // passed as changeable.
    const auto collider = WorldTouchCamera::Pick(touch);
    return collider ? collider : state->fallThrough;
}

// The scroll views that a drag on the object could move, nearest first.
std::vector<Handle<ScrollView>> ScrollViewsOf(const Handle<SceneObject>& object)
{
    // A target without a touch area, as a collider in the world may be, moves no scroll view.
    const Handle<TouchArea> area = object ? object->GetComponent<TouchArea>() : nullptr;
    if (!area || area->keepsDrag)
        return {};
    std::vector<Handle<ScrollView>> views = object->GetComponentsInParent<ScrollView>();
    // A view named by a ScrollDrag goes first, so it is preferred to those around the object.
    if (const auto forward = object->GetComponent<ScrollDrag>(); forward && forward->scrollView)
        views.insert(views.begin(), forward->scrollView);
    std::erase_if(views, [](const Handle<ScrollView>& view) { return !view->IsActiveAndEnabled(); });
    return views;
}

void BeginDrag(RoutedTouch& touch)
{
    touch.dragging = true;
    // The first view that moves along the travel so far takes the drag and keeps it. A view that
    // does not move that way leaves it to one further out.
    for (const Handle<ScrollView>& view : ScrollViewsOf(touch.pressed))
        if (!touch.scrollView && view->MovesAlong(touch.totalDelta))
            touch.scrollView = view;
    Notify(touch.pressed, &TouchReceiver::OnDragStart);
    if (touch.scrollView)
        touch.scrollView->BeginDrag();
}

bool CountsAsClick(const RoutedTouch& touch)
{
    // Travel is the distance from the press, not the length of the path. A touch that ends 20
    // pixels away has dragged, being past 14, yet still clicks under ByTravel, being short of 40;
    // under UnlessDragged it does not.
    if (touch.clickRule == RoutedTouch::ClickRule::ByTravel)
        return touch.totalDelta.Magnitude() < TouchRouter::ClickThreshold;
    return touch.clickRule == RoutedTouch::ClickRule::UnlessDragged && !touch.dragging;
}

void RouteInput()
{
    // Goes through a copy, so that the loop does not depend on the input's own list while
    // receivers run.
    for (const Touch& touch : std::vector(Input::Touches().begin(), Input::Touches().end()))
    {
        if (touch.phase == TouchPhase::Began)
            TouchRouter::Press(touch.fingerId, touch.position, touch.pressedAt);
        else
            TouchRouter::Move(touch.fingerId, touch.position);
        // Comes after the move, so that the last bit of travel can still start a drag before the
        // click is decided.
        if (!touch.IsDown())
            TouchRouter::Release(touch.fingerId, touch.phase == TouchPhase::Canceled);
    }
    // The exchange runs even while fingers are down, so the wheel below has the present mouse
    // position; only the hover waits until no touch is left.
    if (std::exchange(state->mouse, Input::MousePosition()) != Input::MousePosition() && Input::TouchCount() == 0)
        TouchRouter::Hover(state->mouse);
    if (Input::WheelDelta() != 0)
        TouchRouter::Scroll(state->mouse, Input::WheelDelta());
}

// After the input has taken this frame's events.
const FrameSystem routing{FramePhase::Input, RouteInput, 100};
} // namespace

Handle<SceneObject> TouchRouter::HitAt(Vector2 pixel)
{
    return TouchMap::Now().HitAt(pixel);
}

bool TouchRouter::CanReach(const SceneObject& object)
{
    const std::vector<ShownItem> items = ShownItems();
    const auto item =
        std::ranges::find_if(items, [&](const ShownItem& each) { return each.object == &object && each.touchArea; });
    if (item == items.end())
        return false;
    // Only the part that shows is tested. An area from x = -60 to 40 is cut to 0 to 40 and probed
    // at x = 20.
    const Rect area = item->Clipped(item->ScreenRect()).Intersection({0, 0, Screen::Size().x, Screen::Size().y});
    if (area.width < 1 || area.height < 1)
        return false;
    const Handle<SceneObject> hit = HitAt(area.Center());
    // A touch area on a child of the object may take the touch and still counts as reaching it.
    return hit && hit->GetTransform().IsChildOf(object.GetTransform());
}

RoutedTouch& TouchRouter::Current()
{
    return state->current;
}

bool TouchRouter::IsHovered(const SceneObject& object)
{
    return state->hovered.Get() == &object;
}

void TouchRouter::SetFallThrough(Handle<SceneObject> receiver)
{
    state->fallThrough = receiver;
}

Handle<SceneObject> TouchRouter::Selected()
{
    return state->selected;
}

void TouchRouter::Select(Handle<SceneObject> object)
{
    if (state->selected == object)
        return;
    // The new selection is stored before anyone is told, so a receiver that asks Selected()
    // already sees it. Either side may be empty: pressing nothing deselects.
    Notify(std::exchange(state->selected, object), &TouchReceiver::OnSelect, false);
    Notify(object, &TouchReceiver::OnSelect, true);
}

void TouchRouter::Press(int id, Vector2 pixel, std::optional<double> pressedAt)
{
    RoutedTouch& touch =
        state->current = {.id = id, .position = pixel, .pressedAt = pressedAt.value_or(Time::Realtime())};
    touch.pressed = TargetOf(touch);
    // A finger put down on a gliding list halts it, even if no drag follows.
    for (const Handle<ScrollView>& view : ScrollViewsOf(touch.pressed))
        view->StopGliding();
    Select(touch.pressed);
    Notify(touch.pressed, &TouchReceiver::OnPress, true);
    // Stored only after the receivers have run, so that what they changed in the current touch is
    // kept.
    state->touches[id] = touch;
}

void TouchRouter::Move(int id, Vector2 pixel)
{
    const auto found = state->touches.find(id);
    // An id that is not in progress, such as a finger whose touch was cancelled, is ignored, and
    // so is a finger that rests.
    if (found == state->touches.end() || found->second.position == pixel)
        return;
    RoutedTouch& touch = state->current = found->second;
    touch.delta = pixel - std::exchange(touch.position, pixel);
    touch.totalDelta += touch.delta;
    if (!touch.dragging && touch.totalDelta.Magnitude() > DragThreshold)
        BeginDrag(touch);
    // The move that starts the drag is delivered too, but only with its own delta; the travel
    // before it is found in totalDelta.
    if (touch.dragging)
        Notify(touch.pressed, &TouchReceiver::OnDrag, touch.delta);
    // Scroll views move in interface units: 30 pixels at 1.5 pixels per unit are 20 units.
    if (const auto root = touch.scrollView ? touch.scrollView->GetComponentInParent<InterfaceRoot>() : nullptr)
        touch.scrollView->Drag(touch.delta / root->PixelsPerUnit());
    state->touches[id] = touch;
}

void TouchRouter::Release(int id, bool cancelled)
{
    // Taken out of the map before any receiver runs, so that a CancelAll from one of them does not
    // release this touch a second time.
    const auto ended = state->touches.extract(id);
    if (!ended)
        return;
    RoutedTouch& touch = state->current = ended.mapped();
    if (touch.scrollView)
        touch.scrollView->EndDrag();
    if (touch.dragging)
    {
        Notify(touch.pressed, &TouchReceiver::OnDragEnd);
        Hover(touch.position);
    }
    Notify(touch.pressed, &TouchReceiver::OnPress, false);
    // Unlike the release, the click needs an object that is still active after the calls above,
    // which may have switched it off or destroyed it.
    if (!cancelled && CountsAsClick(touch) && touch.pressed && touch.pressed->ActiveInHierarchy())
        Notify(touch.pressed, &TouchReceiver::OnClick);
}

void TouchRouter::CancelAll()
{
    // Looks up the first touch anew each time, because Release removes it and receivers may change
    // the map meanwhile.
    while (!state->touches.empty())
        Release(state->touches.begin()->first, true);
}

void TouchRouter::Hover(Vector2 pixel)
{
    const Handle<SceneObject> object = HitAt(pixel);
    if (state->hovered == object)
        return;
    Notify(std::exchange(state->hovered, object), &TouchReceiver::OnHover, false);
    Notify(object, &TouchReceiver::OnHover, true);
}

void TouchRouter::Scroll(Vector2 pixel, float delta)
{
    // The wheel gets a touch of its own as the current one, which never enters the map, so no
    // release follows it.
    RoutedTouch& touch = state->current = {.position = pixel};
    const Handle<SceneObject> object = TargetOf(touch);
    Notify(object, &TouchReceiver::OnScroll, delta);
    if (const auto views = ScrollViewsOf(object); !views.empty())
        views.front()->Scroll(delta);
}

} // namespace engine
