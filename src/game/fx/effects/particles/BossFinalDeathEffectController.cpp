/*
 * Registers a component type that has no fields or behaviour of its own.
 */
#include "game/fx/effects/particles/BossFinalDeathEffectController.h"

namespace glimmets
{

REGISTER_TYPE(BossFinalDeathEffectController, Component);

} // namespace glimmets
