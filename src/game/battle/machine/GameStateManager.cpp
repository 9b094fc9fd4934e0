/*
 * Ends state machines and answers for the data of the running battle.
 */
#include "game/battle/machine/GameStateManager.h"

namespace glimmets
{

void GameStateManager::ShutdownStateMachine()
{
    ShutdownStateMachine(*currentGSM);
}

void GameStateManager::ShutdownStateMachine(GameStateMachineBase& machine)
{
    // The exit of the state comes before currentGSM is cleared, so OnExit can still reach the
    // arena through this manager.
    machine.Shutdown();
    Destroy(machine.GetObject());
    if (currentGSM == &machine)
        currentGSM = nullptr;
}

std::shared_ptr<ArenaData> GameStateManager::ActiveArenaData()
{
    // Exists() is asked first, so that the query leaves Instance() alone when there is no manager.
    return Exists() && Instance().currentGSM ? Instance().currentGSM->GetArenaData() : nullptr;
}

ArenaData& GameStateManager::Arena()
{
    return Require(ActiveArenaData(), "battle: none is running");
}

} // namespace glimmets
