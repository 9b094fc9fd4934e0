// Answers an actor's death: stops it, hides it in a puff, and has it discarded in due course.
#pragma once

#include "game/actors/combat/DeathDataComponent.h"
#include "game/actors/core/BehaviourBase.h"

namespace glimmets
{

class DeathBehaviour : public DataAttachedBehaviourBase<DeathDataComponent>
{
protected:
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::none; }
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::ActorDeath>(); }
    void OnExecute(const ActorEvent& event) override;

    virtual void Die();
    // Ends its status effects, its collisions and its movement.
    void LeaveTheFight();
    void ToggleCollision(bool enable);
    void TurnOffMovement();
    void HideAppearance();
    void PlayDeathVFX();
};

// A boss stays in view, for its own clip to play.
class BossDeathBehaviour : public DeathBehaviour
{
private:
    void Die() override;
};

} // namespace glimmets
