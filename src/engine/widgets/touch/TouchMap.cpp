#include "engine/widgets/touch/TouchMap.h"

#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Showing.h"
#include "engine/widgets/touch/TouchArea.h"

namespace engine
{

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
        if (!taker && item.arriving && item.arrivedAlpha > 0)
            taker = item.arriving;
        if (taker)
            map.areas.push_back({taker, item.ScreenRect(),
                                 item.root->ToScreen(item.touchArea->Reach(), item.object->GetTransform()), item.clip});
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
