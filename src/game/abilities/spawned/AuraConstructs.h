// Constructs that act on whoever enters their aura. Their numbers are fixed when they are placed.
#pragma once

#include "game/abilities/spawned/Construct.h"
#include "game/actors/stats/StatPackage.h"

namespace glimmets
{

// Hurts its owner's enemies.
class AreaOfDenialConfiguration : public ConstructActorConfiguration
{
public:
    static constexpr const char* AuraActorTag = "areaOfDenialAura";

    AreaOfDenialConfiguration(Handle<Actor> owner, Vector3 position, int turnDuration, StatPackage damage,
                              float auraRadius);
    void ConfigureActor(Actor& actor) const override;

private:
    StatPackage damageStat;
    float auraRadius;
};

// Heals and purifies its owner's allies.
class PurifyWellConfiguration : public ConstructActorConfiguration
{
public:
    static constexpr const char* AuraActorTag = "purifyAura";

    PurifyWellConfiguration(Handle<Actor> owner, Vector3 position, int turnDuration, StatPackage healing,
                            StatPackage purifyAccuracy, float auraRadius);
    void ConfigureActor(Actor& actor) const override;

private:
    StatPackage healingStat;
    StatPackage purifyAccuracyStat;
    float auraRadius;
};

} // namespace glimmets
