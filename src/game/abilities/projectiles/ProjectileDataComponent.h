// A projectile's state in flight, and what it tells its owner when it hits. The owner's ability deals the damage.
#pragma once

#include "game/abilities/spawned/OwnerLink.h"
#include "game/actors/events/ActorEventPayloads.h"

namespace glimmets
{

class ITargetValidator;

// Who fired a projectile, and what it may hit.
struct ProjectileSource
{
    Handle<Actor> owningActor;
    BehaviourID owningBehaviour;
    const ITargetValidator* targetValidator = nullptr;
    bool tintUsingOwnerElement = false;
};

struct BounceData
{
    int maxBounceCount = 0;
    float bounceChance = 0;
    // The share by which the chance shrinks after each bounce.
    float bounceChanceReduction = 0;
};

class ProjectileDataComponent : public DataComponent, public ProjectileSource
{
public:
    bool Accepts(SceneObject& object) const;

    void AssignBounceData(const BounceData& data);
    int RemainingBounces() const { return remainingBounces; }
    bool ShouldBounce() const { return Random::Value() < bounceChance; }
    void RegisterBounce();
    void DepleteBounces() { remainingBounces = 0; }

    // Where the current leg of the flight began.
    Vector3 origin;

private:
    void OnInitialize() override;
    void OnPostInitialize() override;
    void OnShutdown() override;

    OwnerHold ownerHold;
    int remainingBounces = 0;
    float bounceChance = 0;
    float bounceChanceReduction = 0;
};

inline namespace ActorEventPayloads
{

struct ProjectileProxyPayload : ProxyPayload
{
    ProjectileProxyPayload(Handle<Actor> target, const ProjectileDataComponent& projectileData)
        : ProxyPayload(std::move(target), projectileData.MyActor()), projectileData(projectileData)
    {
    }
    // Null for the report of anything but a projectile.
    static const ProjectileProxyPayload* From(const ProxyPayload& report)
    {
        return dynamic_cast<const ProjectileProxyPayload*>(&report);
    }
    // Over the ground, on the current leg.
    float GetDistanceTravelled() const;

    const ProjectileDataComponent& projectileData;
    // A listener sets it to let a bullet fly on.
    mutable bool passesThrough = false;
};

} // namespace ActorEventPayloads

} // namespace glimmets
