/*
 * Registers the component and names its animator field, which must be set before SetTouchIsOnEdge
 * runs.
 */
#include "game/aiming/hud/EdgeAlertAnimController.h"

namespace glimmets
{

REGISTER_TYPE(EdgeAlertAnimController, Component);

void EdgeAlertAnimController::Describe(Type<EdgeAlertAnimController>& type)
{
    type.Field("animator", &EdgeAlertAnimController::animator);
}

} // namespace glimmets
