#include "game/actors/units/BossDataComponent.h"

namespace glimmets
{

REGISTER_TYPE(BossAttributeSet);
REGISTER_TYPE(BossDataComponent);

} // namespace glimmets
