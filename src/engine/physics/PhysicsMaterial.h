// What a collider is made of. Nothing has friction, so that is only how it bounces.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace engine
{

class PhysicsMaterial : public Asset
{
public:
    static void Describe(Type<PhysicsMaterial>& type);

    // From 0 to 1. A bounce keeps the product of both sides' bounciness of its speed along the normal; a collider
    // without a material counts as being made of the other's.
    float Bounciness() const { return bounciness; }
    void SetBounciness(float value) { bounciness = value; }

private:
    float bounciness = 0;
};

} // namespace engine
