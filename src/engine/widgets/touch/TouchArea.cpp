/*
 * Works out, in the object's own space, the rectangle a touch area covers and the larger one it is
 * touched over. Both share a centre.
 */
#include "engine/widgets/touch/TouchArea.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace engine
{
REGISTER_TYPE(TouchArea, Component);

void TouchArea::Describe(Type<TouchArea>& type)
{
    type.Field("size", &TouchArea::size);
    type.Field("minimumSize", &TouchArea::minimumSize);
    type.Field("keepsDrag", &TouchArea::keepsDrag);
}

Rect TouchArea::LocalRect() const
{
    Rect area;
    if (const auto widget = GetComponent<Widget>())
        area = widget->LocalRect();
    else if (const auto panel = GetComponent<Panel>())
        area = panel->ClipRect();
    // Each axis falls back by itself: a size of {0, 50} over a 200 by 30 widget gives 200 by 50.
    return RectAround(area.Center(), {size.x > 0 ? size.x : area.width, size.y > 0 ? size.y : area.height});
}

Rect TouchArea::Reach() const
{
    const Rect area = LocalRect();
    return Enclose(area, RectAround(area.Center(), {minimumSize, minimumSize}));
}

} // namespace engine
