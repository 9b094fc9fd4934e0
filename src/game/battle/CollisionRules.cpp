// The collision matrix. Heroes, villains, walls and unnamed layers touch everything that does not rule them out here.
#include "engine/physics/Physics.h"

namespace glimmets
{
namespace
{

using engine::LayerMask;

const engine::CollisionRule rules[] = {
    {"Obstacle", ~LayerMask::Of({"Ground"})},
    {"Construct", ~LayerMask::Of({"Ground", "Wall"})},
    {"Projectile", ~LayerMask::Of({"Projectile"})},
    {"Powerups", LayerMask::Of({"Hero", "Villain"})},
    {"Trail", LayerMask::Of({"Hero", "Villain"})},
    // These are only looked at or picked by rays.
    {"ActorSelection", LayerMask::none},
    {"ActorUI", LayerMask::none},
    {"GlamourShot", LayerMask::none},
    {"TransparentFX", LayerMask::none},
};

} // namespace
} // namespace glimmets
