// Rolls the stage's loot when its villain or obstacle dies. An obstacle that drops no reward may leave a power-up.
#pragma once

#include "game/actors/core/BehaviourBase.h"

namespace glimmets
{

class PowerupGenerator;
class PrizeballGenerator;

class DropPrizeballBehaviour : public BehaviourBase
{
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::none; }
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::ActorDeath>(); }
    void OnExecute(const ActorEvent& event) override;

    bool TryDropReward(const PrizeballGenerator& generator);
    void DropPowerup(const PowerupGenerator& stageGenerator) const;
};

} // namespace glimmets
