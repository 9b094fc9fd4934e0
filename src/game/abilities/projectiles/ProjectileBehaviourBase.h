// What every projectile does: flash at the muzzle, stop and die on impact, and go once its hit clip has played.
#pragma once

#include "game/abilities/projectiles/ProjectileDataComponent.h"
#include "game/actors/core/BehaviourBase.h"

namespace glimmets
{

class ProjectileBehaviourBase : public DataAttachedBehaviourBase<ProjectileDataComponent>
{
protected:
    virtual void HandleCollision(const Collider& other) = 0;
    void OnImpact();
    // Answers whether the owner wants the projectile to fly on.
    bool SendProxyEvent(const Handle<Actor>& target);

private:
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::none; }
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
    void TryPlayMuzzleFlashVfx();
};

} // namespace glimmets
