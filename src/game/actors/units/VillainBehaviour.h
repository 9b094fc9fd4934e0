// Drives a villain's countdown: its attack uses up the last count, and the end of its turn starts the count again.
#pragma once

#include "game/actors/core/BehaviourBase.h"
#include "game/actors/units/VillainDataComponent.h"

namespace glimmets
{

class VillainBehaviour : public DataAttachedBehaviourBase<VillainDataComponent>
{
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::none; }
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
};

} // namespace glimmets
