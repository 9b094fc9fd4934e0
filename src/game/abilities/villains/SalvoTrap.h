// A construct that blows up when an enemy of its owner runs into it. Its damage is fixed when it is laid.
#pragma once

#include "game/abilities/spawned/Construct.h"
#include "game/actors/stats/StatPackage.h"

namespace glimmets
{

class SalvoTrapConfiguration : public ConstructActorConfiguration
{
public:
    SalvoTrapConfiguration(Handle<Actor> owner, Vector3 position, int turnDuration, StatPackage damage,
                           float knockbackForce, float aoeRadius);
    void ConfigureActor(Actor& actor) const override;

private:
    StatPackage damageStat;
    float knockbackForce;
    float aoeRadius;
};

} // namespace glimmets
