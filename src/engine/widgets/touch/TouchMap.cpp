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
    // Where the areas of layers that already show are about to land, each with the place in `areas` where it goes.
    std::vector<std::pair<std::size_t, Area>> landings;
    using LayerStart = std::pair<const SceneObject*, std::size_t>;
    std::vector<LayerStart> firstOfLayer;
    for (const ShownItem& item : ShownItems())
    {
        if (!item.touchArea)
            continue;
        // A layer that is still wholly clear on its way in takes the touches of its areas, so that a click in its first
        // frame neither acts on a control that nobody has seen yet nor reaches what it is about to cover. One on its
        // way out takes them for as long as it shows, so that a click on a fading control acts on nothing.
        SceneObject* taker = item.alpha > 0 ? (item.leaving ? item.leaving : item.object) : nullptr;
        const bool unseen = !taker && item.arriving && item.arrivedAlpha > 0;
        if (unseen)
            taker = item.arriving;
        if (!taker)
            continue;
        // The first area of each layer on its way in: where those of that layer that already shows are about to land
        // goes in just before it.
        const auto start = std::ranges::find(firstOfLayer, item.arriving, &LayerStart::first);
        const std::size_t layerStart = start != firstOfLayer.end() ? start->second : map.areas.size();
        if (item.arriving && start == firstOfLayer.end())
            firstOfLayer.emplace_back(item.arriving, layerStart);
        const Rect area = item.ScreenRect();
        map.areas.push_back(
            {taker, area, item.root->ToScreen(item.touchArea->Reach(), item.object->GetTransform()), item.clip});
        // It also takes them where they are about to land, so that a click there does not reach what it will cover.
        // That place acts on nothing; once the layer shows, it lies behind the layer's own areas, which answer where
        // they are.
        const auto landing = item.arriving ? Landing(item) : std::nullopt;
        if (!landing)
            continue;
        const Vector2 shift = landing->Center() - area.Center();
        Area landed{item.arriving, *landing, *landing,
                    item.clip ? std::optional(Shifted(*item.clip, shift)) : std::nullopt};
        if (unseen)
            map.areas.push_back(std::move(landed));
        else
            landings.emplace_back(layerStart, std::move(landed));
    }
    // From the last place to the first, so that each insertion leaves the places before it where they were.
    std::ranges::stable_sort(landings, std::greater{}, &decltype(landings)::value_type::first);
    for (auto& [index, landed] : landings)
        map.areas.insert(map.areas.begin() + static_cast<std::ptrdiff_t>(index), std::move(landed));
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
