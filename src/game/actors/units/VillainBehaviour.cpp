/*
 * Moves the villain's countdown in answer to its own launch, triggered ability and turn end.
 */
#include "game/actors/units/VillainBehaviour.h"

namespace glimmets
{

REGISTER_TYPE(VillainBehaviour);

void VillainBehaviour::SubscribeToExecuteEvents()
{
    SubscribeToDirectEvent<ActorEvents::LaunchActor, ActorEvents::TriggeredAbilityInitiated,
                           ActorEvents::ActorTurnEnd>();
}

void VillainBehaviour::OnExecute(const ActorEvent& event)
{
    // With a frequency of 3, a launch at 1 counts to 0 and the turn's end restores 3.
    if (event.Is<ActorEvents::ActorTurnEnd>())
        DataSet().ResetTurnCounter();
    else
        DataSet().ProgressTurnCounter();
}

} // namespace glimmets
