// Projectiles that fly straight. They pass through everything but their targets, walls and solid obstacles.
#pragma once

#include "game/abilities/projectiles/ProjectileBehaviourBase.h"

namespace glimmets
{

class BulletBehaviour : public ProjectileBehaviourBase
{
protected:
    virtual void HandleHit(const Handle<Actor>& target);

private:
    void HandleCollision(const Collider& other) override;
    void StrikeObstacle(const Handle<Actor>& obstacle);
};

// After a hit it may fly on to the nearest enemy in sight, those it has not yet hit first.
class BouncingBulletBehaviour : public BulletBehaviour
{
private:
    void OnShutdown() override { hitActors.clear(); }
    void HandleHit(const Handle<Actor>& target) override;
    Handle<Actor> FindNextTarget(const Handle<Actor>& lastHit);

    ActorList hitActors;
};

} // namespace glimmets
