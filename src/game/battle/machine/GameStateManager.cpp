#include "game/battle/machine/GameStateManager.h"

namespace glimmets
{

void GameStateManager::ShutdownStateMachine()
{
    const Handle<GameStateMachineBase> machine = currentGSM;
    machine->Shutdown();
    Destroy(machine->GetObject());
    currentGSM = nullptr;
}

std::shared_ptr<ArenaData> GameStateManager::ActiveArenaData()
{
    return Exists() && Instance().currentGSM ? Instance().currentGSM->GetArenaData() : nullptr;
}

ArenaData& GameStateManager::Arena()
{
    return Require(ActiveArenaData(), "battle: none is running");
}

} // namespace glimmets
