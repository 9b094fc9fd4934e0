/*
 * Registers the layout markers as components and makes the obstacle marker record its rotation
 * along with its position.
 */
#include "game/battle/layout/VisualActorPlacement.h"

namespace glimmets
{

REGISTER_TYPE(VisualHeroPlacement, Component);
REGISTER_TYPE(VisualPvpEnemyHeroPlacement, Component);
REGISTER_TYPE(VisualVillainPlacement, Component);
REGISTER_TYPE(VisualPowerUpPlacement, Component);
REGISTER_TYPE(VisualObstaclePlacement, Component);

void VisualObstaclePlacement::Update()
{
    // This override replaces the template's, which stores the position, so it has to be called.
    VisualActorPlacement::Update();
    if (placement)
        placement->rotation = GetTransform().Rotation();
}

} // namespace glimmets
