// Holds the one running state machine, and through it the data of the running battle.
#pragma once

#include "game/battle/machine/GameStateMachine.h"
#include "game/foundation/Singleton.h"

namespace glimmets
{

class GameStateManager : public Singleton<GameStateManager>
{
public:
    // The states are built in the machine's first frame.
    template <std::derived_from<GameStateMachineBase> Machine>
    Handle<Machine> StartMachine(const GSMContext& context)
    {
        const Handle<Machine> machine = SceneObject::Create(TypeOf<Machine>().Name())->template AddComponent<Machine>();
        currentGSM = machine;
        machine->Configure(context);
        return machine;
    }

    void ShutdownStateMachine();
    // Ends that machine only: a battle begun since goes on.
    void ShutdownStateMachine(GameStateMachineBase& machine);

    const Handle<GameStateMachineBase>& CurrentGSM() const { return currentGSM; }
    bool IsValidState() const { return static_cast<bool>(currentGSM); }
    bool IsLoadingCompleted() const { return currentGSM && currentGSM->LoadingComplete(); }

    // Null outside a battle.
    static std::shared_ptr<ArenaData> ActiveArenaData();
    // For code that only runs in a battle: throws outside one.
    static ArenaData& Arena();

private:
    Handle<GameStateMachineBase> currentGSM;
};

} // namespace glimmets
