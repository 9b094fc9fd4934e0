// On a trail actor's model: follows the launched owner, and lays trigger colliders along its path.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class Actor;

class TrailSoloBehaviour : public Component
{
public:
    virtual void Initialize(const Handle<Actor>& actor);
    virtual void StartTrail(const Handle<Actor>& trailOwner);
    void StopTrail();
    virtual void CleanupTrail();

protected:
    static constexpr float trailWidth = 0.35f;

    virtual bool AttachToActor() const { return true; }
    virtual void AddPointsByDirection();
    Vector3 OwnerPosition() const;
    Vector3 OwnerDirection() const;

    Handle<Actor> trailActor;
    Vector3 mostRecentTriggerPoint;
    Vector3 prevDirection;

private:
    void Update() override;
    void AddPoint();
    void AddColliderBetweenPoints(Vector3 p0, Vector3 p1);

    Handle<Actor> owner;
    bool shouldAddToTrail = false;
    std::vector<Handle<SceneObject>> colliderObjects;
};

} // namespace glimmets
