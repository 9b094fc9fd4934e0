// Reactions that fire a volley in step with the firing animation: one shot for each FireProjectile cue, aimed afresh
// each time. A default ability's volley starts after the launch, a triggered ability's when it executes.
#pragma once

#include "game/abilities/shooting/BlasterReactionData.h"
#include "game/actors/core/ReactionBase.h"
#include "game/actors/stats/StatPackage.h"

namespace glimmets
{

class FireBulletProjectileAction;
class FireProjectileActionBase;
class ITargetValidator;

// The usual rule of a volley: the nearest enemy in sight.
BlasterReactionData::DetermineTargetDelegate ClosestEnemyInSightOf(const Handle<Actor>& shooter);

class BlasterReactionBase : public ReactionBase
{
public:
    BlasterReactionBase(const ITargetValidator& validator, std::string projectileActorTag, BlasterReactionData& data,
                        bool tint = false);

    // Without one, shots leave from the actor's feet.
    std::string boneToAttachTo;

protected:
    virtual void FireProjectile(Vector3 target) = 0;
    void Load(FireProjectileActionBase& action) const;
    void Aim(FireBulletProjectileAction& action, Vector3 target) const;

private:
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
    void OnInitialized() override;
    void DoAttack();
    void UpdateTarget();

    const ITargetValidator& targetValidator;
    std::string projectileActorTag;
    Handle<Transform> spawnTarget;
    bool elementTintProjectile;
    BlasterReactionData& serviceData;
};

class BasicBlasterReaction : public BlasterReactionBase
{
public:
    using BlasterReactionBase::BlasterReactionBase;

private:
    void FireProjectile(Vector3 target) override;
};

class BouncingShotBlasterReaction : public BlasterReactionBase
{
public:
    BouncingShotBlasterReaction(int maxBounceCount, StatPackage bounceChance, float bounceChanceReduction,
                                const ITargetValidator& validator, std::string projectileActorTag,
                                BlasterReactionData& data, bool tint = false);

private:
    void FireProjectile(Vector3 target) override;

    int maxBounceCount;
    StatPackage bounceChanceStat;
    float bounceChanceReduction;
};

class MortarBlasterReaction : public BlasterReactionBase
{
public:
    MortarBlasterReaction(std::string projectileActorTag, BlasterReactionData& data, const ITargetValidator& validator);
    // Its shells burst on the ground.
    MortarBlasterReaction(std::string projectileActorTag, BlasterReactionData& data);

private:
    void FireProjectile(Vector3 target) override;
};

} // namespace glimmets
