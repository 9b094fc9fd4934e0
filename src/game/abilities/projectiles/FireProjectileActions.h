// The actions that fire projectiles for the actor whose list they are on, and the records that place them. Every
// projectile starts on the ground, whatever bone it was fired from.
#pragma once

#include "game/abilities/projectiles/ProjectileDataComponent.h"
#include "game/actors/core/ActionList.h"
#include "game/actors/creation/ActorConfiguration.h"
#include "game/actors/stats/StatPackage.h"

namespace glimmets
{

class ProjectileActorConfiguration : public ActorConfiguration
{
public:
    ProjectileActorConfiguration(ProjectileSource source, Vector3 spawnLocation, Vector3 direction, float speed,
                                 BounceData bounceData = {});
    void ConfigureActor(Actor& actor) const override;

private:
    ProjectileSource source;
    float speed;
    BounceData bounceData;
};

// A shell that comes down on its target three quarters of a second later.
class MortarProjectileActorConfiguration : public ProjectileActorConfiguration
{
public:
    MortarProjectileActorConfiguration(ProjectileSource source, Vector3 spawnLocation, Vector3 targetLocation);
    void ConfigureActor(Actor& actor) const override;

    static Vector3 CalculateVelocity(Vector3 spawnLocation, Vector3 targetLocation);
};

class FireProjectileActionBase : public ActionBase
{
public:
    void Execute() override;

    std::string projectileTag;
    Vector3 spawnLocation;
    const ITargetValidator* targetValidator = nullptr;
    bool tintProjectileUsingOwnerElement = false;
    BehaviourID owningBehaviour;

protected:
    virtual std::unique_ptr<ActorConfiguration> BuildActorContext(const ProjectileSource& source) const = 0;
};

class FireBulletProjectileAction : public FireProjectileActionBase
{
public:
    /// The bullet looks along it as it stands, so one aimed down from a raised hand is tilted; its body keeps to the
    /// floor, and it flies there at the level part of `speed`.
    Vector3 direction;
    float speed = 0;

private:
    virtual BounceData Bounces() const { return {}; }
    std::unique_ptr<ActorConfiguration> BuildActorContext(const ProjectileSource& source) const override;
};

class FireBouncingProjectileAction : public FireBulletProjectileAction
{
public:
    StatPackage bounceChanceStat;
    float bounceChanceReduction = 0;
    int maxBounceCount = 0;

private:
    BounceData Bounces() const override;
};

class FireMortarProjectileAction : public FireProjectileActionBase
{
public:
    Vector3 targetLocation;

private:
    std::unique_ptr<ActorConfiguration> BuildActorContext(const ProjectileSource& source) const override;
};

} // namespace glimmets
