// Plays the healed effect on an actor whose health has risen.
#pragma once

#include "game/actors/core/BehaviourBase.h"

namespace glimmets
{

class HealthChangeVisualBehaviour : public BehaviourBase
{
public:
    void PlayHealedVFX();

private:
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::none; }
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::ActorHealthChange>(); }
    void OnExecute(const ActorEvent& event) override;
};

} // namespace glimmets
