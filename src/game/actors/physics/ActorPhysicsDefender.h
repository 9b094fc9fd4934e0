// The physics of defenders and bruisers, who plough through an obstacle that one more hit destroys.
#pragma once

#include "game/actors/physics/ActorPhysics.h"

namespace glimmets
{

class ActorPhysicsDefender : public ActorPhysics
{
private:
    void FixedStepInternal() override;
    void OnContactBeginInternal(const Collision& collision) override;
    void OnContactEndInternal(const Collision& collision) override;
    void OnDisable() override;

    Vector3 previousVelocity;
    bool isCollidingWithDestructable = false;
};

} // namespace glimmets
