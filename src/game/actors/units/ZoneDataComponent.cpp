/*
 * Registers ZoneDataComponent as a type and defines nothing else for it.
 */
#include "game/actors/units/ZoneDataComponent.h"

namespace glimmets
{

REGISTER_TYPE(ZoneDataComponent);

} // namespace glimmets
