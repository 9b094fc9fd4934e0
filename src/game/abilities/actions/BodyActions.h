// The actions that move, hold and switch off an actor's body.
#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/actors/core/ActionList.h"
#include "game/actors/model/AppearanceDataComponent.h"

namespace glimmets
{

class PredictedPath;

// Sends its actor off the way its model faces.
class LaunchAction : public ActionBase
{
public:
    LaunchAction(float power, std::shared_ptr<PredictedPath> pathToFollow)
        : power(power), pathToFollow(std::move(pathToFollow))
    {
    }
    void Execute() override;

private:
    void PlayLaunchEffect(float yaw) const;

    float power;
    std::shared_ptr<PredictedPath> pathToFollow;
};

class ApplyForceAction : public ActionBase
{
public:
    ApplyForceAction(Handle<Actor> target, Vector3 direction, float force, ForceMode forceMode)
        : actorToApplyForceTo(std::move(target)), direction(direction), force(force), forceMode(forceMode)
    {
    }
    void Execute() override;

private:
    Handle<Actor> actorToApplyForceTo;
    Vector3 direction;
    float force;
    ForceMode forceMode;
};

class ToggleMovementAction : public ActionBase
{
public:
    ToggleMovementAction(Handle<Actor> target, bool setKinematic)
        : setKinematic(setKinematic), targetActor(std::move(target))
    {
    }
    void Execute() override;

private:
    bool setKinematic;
    Handle<Actor> targetActor;
};

class ToggleCollisionAction : public ActionBase
{
public:
    explicit ToggleCollisionAction(bool enableCollider) : enableCollider(enableCollider) {}
    void Execute() override;

private:
    bool enableCollider;
};

// Who counts as a hero for launch effects and goo: the player's own, and in PvP the opponent's too.
bool MovesLikeAHero(const Handle<Actor>& actor);

} // namespace glimmets
