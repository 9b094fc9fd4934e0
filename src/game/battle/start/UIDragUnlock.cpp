/*
 * Lets an icon be dragged within a limited offset and reports, on release, whether it got the
 * whole way. OnDragStart fixes the reference points, and OnDrag and OnDragEnd measure the touch
 * against them through ClampOffset, so the start must come first. clampedOffset carries the result
 * to the recolouring and to the final test.
 */
#include "game/battle/start/UIDragUnlock.h"

#include "engine/widgets/touch/TouchRouter.h"

namespace glimmets
{
namespace
{

float ClampBetweenZeroAnd(float limit, float value)
{
    // The limit may have either sign: -100 allows -100 to 0, so 30 gives 0 and -150 gives exactly
    // -100. IsInUnlockPosition compares for equality and relies on that exact limit.
    return Math::Clamp(value, std::min(0.0f, limit), std::max(0.0f, limit));
}

} // namespace

REGISTER_TYPE(UIDragUnlock, Component);

void UIDragUnlock::Describe(Type<UIDragUnlock>& type)
{
    type.Field("UnlockIcon", &UIDragUnlock::unlockIcon);
    type.Field("MinUnlockOffset", &UIDragUnlock::minUnlockOffset);
    type.Field("UseColorToMarkReady", &UIDragUnlock::useColorToMarkReady);
    type.Field("NotReadyMin", &UIDragUnlock::notReadyMin);
    type.Field("NotReadyMax", &UIDragUnlock::notReadyMax);
    type.Field("Ready", &UIDragUnlock::ready);
    type.Field("WidgetsToMark", &UIDragUnlock::widgetsToMark);
}

void UIDragUnlock::OnDragStart()
{
    const RoutedTouch& touch = TouchRouter::Current();
    touchStart = touch.position - touch.delta;
    clampedOffset = {};
    iconStart = unlockIcon->LocalPosition();
}

void UIDragUnlock::OnDrag(Vector2)
{
    ClampOffset();
    unlockIcon->SetLocalPosition(iconStart + Vector3::FromXY(clampedOffset));
    if (useColorToMarkReady)
        Recolor();
}

void UIDragUnlock::OnDragEnd()
{
    ClampOffset();
    unlockIcon->SetLocalPosition(iconStart);
    IsInUnlockPosition() ? onDragUnlock() : onDragUnlockFail();
}

void UIDragUnlock::ClampOffset()
{
    const Vector2 offset = TouchRouter::Current().position - touchStart;
    clampedOffset = {ClampBetweenZeroAnd(minUnlockOffset.x, offset.x),
                     ClampBetweenZeroAnd(minUnlockOffset.y, offset.y)};
}

void UIDragUnlock::Recolor() const
{
    // Squared lengths make the blend lag behind the finger: halfway gives 0.25. A zero
    // minUnlockOffset counts as ready at once, so the division is not reached with it.
    const Color color =
        IsInUnlockPosition()
            ? ready
            : Color::Lerp(notReadyMin, notReadyMax, clampedOffset.SqrMagnitude() / minUnlockOffset.SqrMagnitude());
    for (const Handle<Widget>& widget : widgetsToMark)
        widget->SetColor(color);
}

} // namespace glimmets
