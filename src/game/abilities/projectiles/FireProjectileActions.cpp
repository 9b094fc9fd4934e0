/*
 * Turns a fire action into a new projectile actor. Execute bundles the owner, behaviour, validator
 * and tint flag into a source, and hands the actor manager the configuration that the subclass
 * builds from it. That configuration gives the actor its velocity and writes the source and bounce
 * data into its data component. Mortar shells use the same path, with a velocity worked out from
 * the target.
 */
#include "game/abilities/projectiles/FireProjectileActions.h"

#include "engine/physics/Rigidbody.h"
#include "game/abilities/projectiles/MortarBehaviour.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/units/ActorDefaultSettings.h"
#include "game/data/Database.h"

namespace glimmets
{

ProjectileActorConfiguration::ProjectileActorConfiguration(ProjectileSource source, Vector3 spawnLocation,
                                                           Vector3 direction, float speed, BounceData bounceData)
    : ActorConfiguration(spawnLocation, Quaternion::LookRotation(direction)), source(std::move(source)), speed(speed),
      bounceData(bounceData)
{
}

void ProjectileActorConfiguration::ConfigureActor(Actor& actor) const
{
    ActorConfiguration::ConfigureActor(actor);
    // The rotation was handed to the base configuration, so the base call has to come before
    // Forward is read.
    actor.GetComponent<Rigidbody>()->SetVelocity(actor.GetTransform().Forward() * speed);
    auto& data = actor.Data().Get<ProjectileDataComponent>();
    // The cast assigns only the source part of the component and leaves its flight state alone.
    static_cast<ProjectileSource&>(data) = source;
    data.AssignBounceData(bounceData);
}

// The velocity is passed on in two parts, as a direction and a length, which the base class
// multiplies together again.
MortarProjectileActorConfiguration::MortarProjectileActorConfiguration(ProjectileSource source, Vector3 spawnLocation,
                                                                       Vector3 targetLocation)
    : ProjectileActorConfiguration(std::move(source), spawnLocation, CalculateVelocity(spawnLocation, targetLocation),
                                   CalculateVelocity(spawnLocation, targetLocation).Magnitude())
{
}

Vector3 MortarProjectileActorConfiguration::CalculateVelocity(Vector3 spawnLocation, Vector3 targetLocation)
{
    constexpr float flightTime = 0.75f;
    const float gravity = Database::Instance().GetItem<ActorDefaultSettings>().mortarProjectileSettings.gravity;
    // The sideways part covers the distance in the flight time, and the upward part is half of
    // what gravity takes away in that time. With a gravity of 20 and a target 3 units away, the
    // shell leaves at 4 sideways and 7.5 upwards, and is back at its starting height after 0.75
    // seconds. The height of the target plays no part.
    return ((targetLocation - spawnLocation) / flightTime).WithY(std::abs(gravity) * 0.5f * flightTime);
}

void MortarProjectileActorConfiguration::ConfigureActor(Actor& actor) const
{
    // The controller records the scale when it is enabled, so the scale is reset before the
    // controller is added.
    actor.GetTransform().SetLocalScale(Vector3::one);
    actor.GetComponent<Rigidbody>()->SetFrozen({});
    ProjectileActorConfiguration::ConfigureActor(actor);
    actor.GetObject().GetOrAddComponent<MortarProjectileController>();
}

void FireProjectileActionBase::Execute()
{
    // This changes the member itself, because the subclasses read it in BuildActorContext.
    spawnLocation.y = 0;
    ActorManager::Instance().GetNewActor(
        projectileTag, ActorCategory::Projectile,
        *BuildActorContext({MyActor(), owningBehaviour, targetValidator, tintProjectileUsingOwnerElement}));
}

std::unique_ptr<ActorConfiguration> FireBulletProjectileAction::BuildActorContext(const ProjectileSource& source) const
{
    return std::make_unique<ProjectileActorConfiguration>(source, spawnLocation, direction, speed, Bounces());
}

BounceData FireBouncingProjectileAction::Bounces() const
{
    // The cap matters for later bounces, since each one shrinks the chance. A stat of 1.5 with a
    // reduction of 0.5 gives 1 and then 0.5, where without the cap the second would be 0.75.
    return {maxBounceCount, std::min(Require(bounceChanceStat, "bounce chance").GetValue(), 1.0f),
            bounceChanceReduction};
}

std::unique_ptr<ActorConfiguration> FireMortarProjectileAction::BuildActorContext(const ProjectileSource& source) const
{
    return std::make_unique<MortarProjectileActorConfiguration>(source, spawnLocation, targetLocation);
}

} // namespace glimmets
