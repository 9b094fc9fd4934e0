/*
 * Walks the object tree from the top down, giving widgets a size and a position inside the nearest
 * widget above. The frame system does this for the interface roots, and Update does it at once for
 * one tree. Arrange handles an object, asks its stack for slots and then goes into the children;
 * Place turns an alignment into a rectangle, and Measure finds the size for it. Apply stores the
 * result on the widget and its transform. The conversions at the end compare rectangles of
 * different transforms.
 */
#include "engine/widgets/layout/Layout.h"

#include "engine/scene/FrameLoop.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/Stack.h"

namespace engine
{
namespace
{
void LayOutEveryRoot()
{
    for (const Handle<InterfaceRoot>& root : InterfaceRoot::All())
        Layout::Update(root->GetObject());
}

const FrameSystem layoutSystem{FramePhase::Layout, LayOutEveryRoot};
} // namespace

void Layout::Update(SceneObject& object)
{
    // The scale is refreshed before the area is read. Without a root above, the topmost object is
    // laid out in the area of a default InterfaceRoot.
    const Handle<InterfaceRoot> root = object.GetComponentInParent<InterfaceRoot>();
    if (root)
        root->UpdateScale();
    SceneObject& top = root ? root->GetObject() : object.GetTransform().Root().GetObject();
    Arrange(top, root ? root->Area() : InterfaceRoot().Area(), &object.GetTransform());
}

Vector2 Layout::Measure(const Widget& widget, float width, bool stretch)
{
    // The width is known if the widget has its own or must take the offer. Otherwise the offer is
    // only a limit for the content: with 300 on offer and content 120 wide, the result is 120.
    const bool widthIsKnown = widget.size.x > 0 || stretch;
    if (widget.size.x > 0)
        width = widget.size.x;
    if (widthIsKnown && widget.size.y > 0)
        return {width, widget.size.y};
    const Handle<Stack> stack = widget.GetComponent<Stack>();
    const Vector2 content = stack ? stack->ContentSize(width) : widget.ContentSize(width);
    return {widthIsKnown ? width : content.x, widget.size.y > 0 ? widget.size.y : content.y};
}

Rect Layout::Place(const Widget& widget, const Rect& area, Align across, Align down)
{
    const Rect room = widget.margin.Shrink(area);
    // A size of its own wins over stretching. Such a widget is centred, because ShareBefore gives
    // a half for Stretch.
    const bool stretchesAcross = across == Align::Stretch && widget.size.x <= 0;
    const bool stretchesDown = down == Align::Stretch && widget.size.y <= 0;
    // Measuring is skipped when both axes come from the room, since the content then has no say.
    Vector2 size = stretchesAcross && stretchesDown ? room.Size() : Measure(widget, room.width, stretchesAcross);
    if (stretchesDown)
        size.y = room.height;
    // Y grows upwards while Align counts from the top, hence the `1 -`. In a room 100 high, a
    // widget 40 high leaves 60 spare: Start puts it 60 above the bottom, End at 0.
    const Vector2 spare = room.Size() - size;
    return {room.x + spare.x * ShareBefore(across) + widget.offset.x,
            room.y + spare.y * (1 - ShareBefore(down)) + widget.offset.y, size.x, size.y};
}

Rect Layout::RectIn(const Widget& widget, const Transform& space)
{
    return ConvertRect(widget.LocalRect(), widget.GetTransform(), space);
}

std::optional<Rect> Layout::BoundsOf(const Transform& content, const Transform& space)
{
    const Handle<Widget> widget = content.GetComponent<Widget>();
    // A widget that is disabled or has no area does not end the search; its active children are
    // asked instead.
    if (widget && widget->Enabled() && widget->Size().x > 0 && widget->Size().y > 0)
        return RectIn(*widget, space);
    std::optional<Rect> bounds;
    for (const Transform* child : content.ChildList())
        if (const auto inner = child->GetObject().ActiveSelf() ? BoundsOf(*child, space) : std::nullopt)
            bounds = bounds ? Enclose(*bounds, *inner) : *inner;
    return bounds;
}

// `container` is the nearest widget's rectangle. Objects in between do not shift it, so moving one moves its children.
void Layout::Arrange(SceneObject& object, Rect container, const Transform* wanted, bool isPlaced)
{
    const Handle<Widget> widget = object.GetComponent<Widget>();
    // This must come before `container` is replaced below, as the clip takes the size of the
    // parent's rectangle and not of the panel's own.
    if (const auto panel = object.GetComponent<Panel>(); panel && panel->clips && panel->clipFollowsParent)
        panel->clipSize = container.Size();

    std::vector<Stack::Slot> slots;
    if (widget)
    {
        const auto [across, down] = AlignmentOf(widget->anchor);
        // An unanchored widget outside a stack gets only a size, and its position stays as it was
        // set. One that a stack has placed already has both, and measuring it again would
        // overwrite the size from its slot.
        if (widget->anchor != Anchor::None)
            Apply(*widget, Place(*widget, container, across, down));
        else if (!isPlaced)
            widget->laidOutSize = Measure(*widget, Unbounded);
        container = widget->LocalRect();
        if (const auto stack = object.GetComponent<Stack>(); stack && stack->Enabled())
            slots = stack->Arrange(container);
    }

    // Slots come in the order of the children, with some children left out, so a single pass pairs
    // them up.
    auto slot = slots.begin();
    for (Transform* child : object.GetTransform().ChildList())
    {
        const bool inStack = slot != slots.end() && &slot->widget->GetTransform() == child;
        if (inStack)
        {
            Apply(*slot->widget, slot->area);
            ++slot;
        }
        // Inactive branches are skipped unless they lead to the object that Update was called for,
        // so it can be measured before it is shown.
        if (child->GetObject().ActiveSelf() || wanted->IsChildOf(*child))
            Arrange(child->GetObject(), container, wanted, inStack);
    }
}

void Layout::Apply(Widget& widget, const Rect& area)
{
    widget.laidOutSize = area.Size();
    // The area is given from its bottom left, but the transform sits at the pivot. An area at x 10
    // that is 100 wide has its position at x 60 for a centred pivot.
    const Vector2 position = area.Min() + Vector2::Scale(area.Size(), PivotFraction(widget.pivot));
    if (widget.laidOutPosition == position)
        return;
    widget.laidOutPosition = position;
    // Depth is not the layout's to decide, so z is kept.
    widget.GetTransform().SetLocalPosition(Vector3::FromXY(position, widget.GetTransform().LocalPosition().z));
}

Rect ConvertRect(const Rect& area, const Transform& from, const Transform& to)
{
    std::optional<Rect> result;
    // All four corners are needed, because under a rotation any of them can be the outermost.
    for (Vector2 corner : {area.Min(), area.Max(), Vector2{area.x, area.YMax()}, Vector2{area.XMax(), area.y}})
    {
        const Rect point = RectAround(ConvertPoint(corner, from, to), {});
        result = result ? Enclose(*result, point) : point;
    }
    return *result;
}

Vector2 ConvertPoint(Vector2 point, const Transform& from, const Transform& to)
{
    // Climbing is exact where it can be done, and still works while something above is scaled to nothing.
    Vector3 converted = Vector3::FromXY(point);
    // Each step goes from an object's space to its parent's. If `to` is not among the parents, the
    // climb ends above the topmost object, in world space, and the inverse transform leads down
    // from there.
    for (const Transform* step = &from; step != &to; step = step->Parent().Get())
    {
        if (!step)
            return to.InverseTransformPoint(converted).XY();
        // Scale, then rotation, then position: with scale 2 and position 5, a point at x 10 lands
        // on 25.
        converted = step->LocalPosition() + step->LocalRotation() * Vector3::Scale(converted, step->LocalScale());
    }
    return converted.XY();
}

} // namespace engine
