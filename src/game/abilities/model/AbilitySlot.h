// The places of an actor's abilities. The leader ability has none.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

enum class AbilitySlot
{
    Default,
    PrimaryPassive,
    SecondaryPassive,
    PrimaryTriggered,
    SecondaryTriggered
};
ENUM_NAMES(AbilitySlot, Default, PrimaryPassive, SecondaryPassive, PrimaryTriggered, SecondaryTriggered)

} // namespace glimmets
