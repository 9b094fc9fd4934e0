#include "game/aiming/panel/UIAbilityActorTouchDetector.h"

#include "game/actors/ActorUtils.h"
#include "game/ui/buttons/UIButton.h"

namespace glimmets
{

REGISTER_TYPE(UIAbilityActorTouchDetector, Component);

void UIAbilityActorTouchDetector::OnPress(bool isDown)
{
    constexpr float touchRayLength = 1000;
    const Handle<Actor> touched = ActorUtils::GetTouchSelectedActor(touchRayLength);
    if (isDown)
    {
        // A tap here is a click as one on a button is, between the clicks on buttons before and after it.
        UIButton::NoteTapOnScreenCatcher(GetObject());
        if (touched && ActorUtils::IsActorPlayerOwned(touched) == (mode == Mode::Ally))
            pendingTouchSelectionActor = touched;
    }
    else if (std::exchange(pendingTouchSelectionActor, nullptr) == touched && touched)
        onSelect(touched);
}

} // namespace glimmets
