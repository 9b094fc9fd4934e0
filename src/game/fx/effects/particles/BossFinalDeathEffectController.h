#pragma once

#include "game/Prelude.h"

namespace glimmets
{

// Marks the effect of a boss's final death.
class BossFinalDeathEffectController : public Component
{
};

} // namespace glimmets
