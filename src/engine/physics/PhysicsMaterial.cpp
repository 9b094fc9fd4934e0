/*
 * Registers the material as an asset whose one described field is its bounciness.
 */
#include "engine/physics/PhysicsMaterial.h"

namespace engine
{

REGISTER_TYPE(PhysicsMaterial, Asset);

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type)
{
    type.Field("bounciness", &PhysicsMaterial::bounciness);
}

} // namespace engine
