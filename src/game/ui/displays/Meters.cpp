/*
 * Turns a count of filled segments into a target fraction and lets the ring's sprite move towards
 * it frame by frame. Every change of the filled count goes through Fill, which recomputes the
 * target and, if told to, jumps the sprite there at once. The element bar keeps no level or ratio
 * of its own and passes them straight to its widgets.
 */
#include "game/ui/displays/Meters.h"

#include "game/actors/combat/ElementDatabaseItem.h"

namespace glimmets
{

REGISTER_TYPE(UISegmentedCircleMeter, Component);
REGISTER_TYPE(UIElementMeter, Component);

void UISegmentedCircleMeter::Describe(Type<UISegmentedCircleMeter>& type)
{
    type.Field("meter", &UISegmentedCircleMeter::meter);
    type.Field("meterSegment", &UISegmentedCircleMeter::meterSegment);
    type.Field("meterSpeed", &UISegmentedCircleMeter::meterSpeed);
    type.Field("reverseFillDirection", &UISegmentedCircleMeter::reverseFillDirection);
}

void UISegmentedCircleMeter::AssignSegmentCount(int count)
{
    segmentCount = count;
    // A new count empties the ring at once, so the fill has to be set afterwards.
    ResetMeter(true);
    const auto dividers = size_t(std::max(count - 1, 0));
    for (; segments.size() > dividers; segments.pop_back())
        Destroy(segments.back());
    while (segments.size() < dividers)
        segments.push_back(Instantiate(meterSegment, meterSegment->GetTransform().Parent()));
    // With 4 segments the copies stand at 90, 180 and 270 degrees. A count of 0 or 1 leaves no
    // dividers, so the division by count is never reached with zero.
    for (size_t i = 0; i < dividers; ++i)
        segments[i]->GetTransform().SetLocalEulerAngles({0, 0, float(i + 1) * 360 / float(count)});
}

void UISegmentedCircleMeter::SetFill(int count, bool immediate)
{
    if (count != filledSegments)
        Fill(count, immediate);
}

void UISegmentedCircleMeter::Fill(int count, bool immediate)
{
    filledSegments = count;
    UpdatePercentComplete();
    if (immediate)
        meter->SetFillAmount(percentComplete);
}

void UISegmentedCircleMeter::UpdatePercentComplete()
{
    // 3 of 4 segments give 0.75, or 0.25 when reversed; without segments the fraction is 0.
    const float fraction = segmentCount > 0 ? float(filledSegments) / float(segmentCount) : 0;
    percentComplete = reverseFillDirection ? 1 - fraction : fraction;
}

void UISegmentedCircleMeter::Update()
{
    meter->SetFillAmount(Math::MoveTowards(meter->FillAmount(), percentComplete, Time::DeltaTime() * meterSpeed));
}

void UIElementMeter::Describe(Type<UIElementMeter>& type)
{
    type.Field("elementFillSprite", &UIElementMeter::elementFillSprite);
    type.OptionalField("fillColorWidget", &UIElementMeter::fillColorWidget);
    type.OptionalField("baseColorWidget", &UIElementMeter::baseColorWidget);
    type.Field("levelText", &UIElementMeter::levelText);
}

void UIElementMeter::SetElement(const Element& element)
{
    for (const auto& colors : {fillColorWidget, baseColorWidget})
        if (colors)
            colors->ShowColorType(element.Name());
}

} // namespace glimmets
