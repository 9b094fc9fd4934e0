#include "engine/widgets/Panel.h"

#include "engine/widgets/layout/Placement.h"

namespace engine
{
REGISTER_TYPE(Panel, Component);

void Panel::Describe(Type<Panel>& type)
{
    type.Field("depth", &Panel::depth);
    type.Field("alpha", &Panel::alpha);
    type.Field("clips", &Panel::clips);
    type.Field("clipCenter", &Panel::clipCenter);
    type.Field("clipSize", &Panel::clipSize);
    type.Field("clipFollowsParent", &Panel::clipFollowsParent);
    type.Field("takesTouches", &Panel::takesTouches);
}

Rect Panel::ClipRect() const
{
    return RectAround(clipCenter, clipSize);
}

} // namespace engine
