/*
 * Passes values between a scroll bar and its view. The view calls Show to place the thumb, and
 * SetValue sends a new amount to the view, which calls Show in turn. The first Show also tells the
 * bar which view it belongs to.
 */
#include "engine/widgets/scroll/ScrollBar.h"

#include "engine/widgets/Widget.h"
#include "engine/widgets/scroll/ScrollView.h"

namespace engine
{
REGISTER_TYPE(ScrollBar, Component);

namespace
{
constexpr float ShortestThumb = 40;
}

void ScrollBar::Describe(Type<ScrollBar>& type)
{
    type.Field("thumb", &ScrollBar::thumb);
}

void ScrollBar::SetValue(float amount)
{
    value = Math::Clamp01(amount);
    if (!view)
    {
        // Without a view the value waits, and the first Show applies it in place of the view's own
        // amount.
        valueIsPending = true;
        return;
    }
    const Vector2 now = view->ScrollAmount();
    view->SetScrollAmount(vertical ? Vector2{now.x, value} : Vector2{value, now.y});
}

void ScrollBar::Show(ScrollView& source, bool isVertical, float amount, float visibleShare)
{
    view = source;
    vertical = isVertical;
    // The flag must be cleared first: SetValue makes the view call Show again, and that inner call
    // draws the thumb.
    if (std::exchange(valueIsPending, false))
        return SetValue(value);
    value = amount;

    const Rect track = GetComponent<Widget>()->LocalRect();
    const float trackLength = vertical ? track.height : track.width;
    const float length = Math::Clamp(trackLength * visibleShare, ShortestThumb, trackLength);
    // Measured from the middle of the track. On a track of 400 with a quarter in sight the thumb
    // is 100 long, so value 1 gives 150, which is downwards on a vertical bar.
    const float along = (trackLength - length) * (value - 0.5f);
    thumb->SetEnabled(visibleShare < 0.999f);
    thumb->SetSize(vertical ? Vector2{track.width, length} : Vector2{length, track.height});
    thumb->GetTransform().SetLocalPosition(
        Vector3::FromXY(track.Center() + (vertical ? Vector2{0, -along} : Vector2{along, 0})));
}

} // namespace engine
