#include "engine/widgets/touch/TouchMap.h"

#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Showing.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/touch/TouchArea.h"

namespace engine
{
namespace
{
Rect Shifted(const Rect& rect, Vector2 shift)
{
    return {rect.x + shift.x, rect.y + shift.y, rect.width, rect.height};
}

// A layer comes in by a motion from where the layout put it, so in its first frames its areas are away from where they
// land. This is where the item's area will be once the layer stands there; none while it already does.
std::optional<Rect> Landing(const ShownItem& item)
{
    const Transform& layer = item.arriving->GetTransform();
    const auto widget = item.arriving->GetComponent<Widget>();
    const Handle<Transform> parent = layer.Parent();
    if (!widget || !widget->LaidOutPosition() || !parent)
        return std::nullopt;
    const Vector2 shift = *widget->LaidOutPosition() - layer.LocalPosition().XY();
    if (shift == Vector2{})
        return std::nullopt;
    const Rect inParent = ConvertRect(item.touchArea->LocalRect(), item.object->GetTransform(), *parent);
    return item.root->ToScreen(Shifted(inParent, shift), *parent);
}
} // namespace

TouchMap TouchMap::Now()
{
    TouchMap map;
    for (const ShownItem& item : ShownItems())
    {
        if (!item.touchArea)
            continue;
        // A layer that is still wholly clear on its way in takes the touches of its areas, so that a click in its first
        // frame neither acts on a control that nobody has seen yet nor reaches what it is about to cover.
        SceneObject* taker = item.alpha > 0 ? item.object : nullptr;
        const bool unseen = !taker && item.arriving && item.arrivedAlpha > 0;
        if (unseen)
            taker = item.arriving;
        if (!taker)
            continue;
        const Rect area = item.ScreenRect();
        map.areas.push_back(
            {taker, area, item.root->ToScreen(item.touchArea->Reach(), item.object->GetTransform()), item.clip});
        // It also takes them where they are about to land, so that a click there does not reach what it will cover.
        if (const auto landing = unseen ? Landing(item) : std::nullopt)
        {
            const Vector2 shift = landing->Center() - area.Center();
            map.areas.push_back(
                {taker, *landing, *landing, item.clip ? std::optional(Shifted(*item.clip, shift)) : std::nullopt});
        }
    }
    return map;
}

Handle<SceneObject> TouchMap::HitAt(Vector2 pixel) const
{
    const Area* nearMiss = nullptr;
    for (auto each = areas.rbegin(); each != areas.rend(); ++each)
    {
        if (each->clip && !each->clip->Contains(pixel))
            continue;
        // The extra reach of a small control wins over what it lies on, but not over a neighbour that is really hit.
        if (each->area.Contains(pixel))
            return nearMiss && each->area.Contains(nearMiss->area.Center()) ? nearMiss->object : each->object;
        if (!nearMiss && each->reach.Contains(pixel))
            nearMiss = &*each;
    }
    return nearMiss ? nearMiss->object : nullptr;
}

} // namespace engine
