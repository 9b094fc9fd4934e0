/*
 * OnPress notes where and when the pointer went down, Update then either drops the hold or fires
 * it, and OnClick passes on just the clicks that no hold has claimed.
 */
#include "game/ui/buttons/UIPressAndHold.h"

#include "engine/input/Input.h"

namespace glimmets
{

REGISTER_TYPE(UIPressAndHold, Component);

void UIPressAndHold::Describe(Type<UIPressAndHold>& type)
{
    type.Field("MoveTolerance", &UIPressAndHold::moveTolerance);
    type.Field("PressTime", &UIPressAndHold::pressTime);
}

void UIPressAndHold::OnPress(bool pressed)
{
    isPressed = pressed;
    if (!pressed)
        return;
    pressPos = Input::MousePosition();
    pressedTime = Time::Realtime();
    clickCancelled = false;
}

void UIPressAndHold::Update()
{
    if (!isPressed)
        return;
    // Both sides are squares: at the default 50, a move of 7 pixels (49) keeps the hold and 8 (64)
    // ends it.
    if ((Input::MousePosition() - pressPos).SqrMagnitude() > moveTolerance)
        isPressed = false;
    else if (Time::Realtime() - pressedTime >= pressTime)
    {
        isPressed = false;
        clickCancelled = true;
        OnPressAndHold();
    }
}

void UIPressAndHold::OnClick()
{
    if (!clickCancelled)
        OnNonHoldClick();
}

} // namespace glimmets
