/*
 * Opens and closes the pedestal through a single animator flag, and binds the animator and the
 * gear anchors to their serialized names.
 */
#include "game/heroes/widgets/HeroBaseController.h"

#include "engine/animation/Animator.h"

namespace glimmets
{

REGISTER_TYPE(HeroBaseController, Component);

void HeroBaseController::Describe(Type<HeroBaseController>& type)
{
    type.Field("baseAnimator", &HeroBaseController::baseAnimator);
    type.Field("slotLocators", &HeroBaseController::slotLocators);
}

void HeroBaseController::OpenBase(bool open)
{
    baseAnimator->SetBool(openBaseParamName, open);
}

} // namespace glimmets
