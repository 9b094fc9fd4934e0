// Leaves a dead actor in view for its death clip, and has it discarded only when that is over.
#pragma once

#include "game/actors/combat/DeathBehaviour.h"

namespace glimmets
{

class AnimatedDeathBehaviour : public DeathBehaviour
{
private:
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
    void Die() override { LeaveTheFight(); }
};

} // namespace glimmets
