/*
 * Runs a two-state machine through the shared GameStateManager and records what happens in one
 * global string. The first state starts the string afresh and switches to the second on its first
 * update; states and event listeners append to it, so the final text proves the order of calls. A
 * second test starts two machines in a row to check that their arena data stay apart.
 */
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/model/BattleWait.h"
#include "support/EngineTest.h"

namespace glimmets
{
namespace
{

std::string trace;

struct Last : GameState
{
    using GameState::GameState;
    void OnEnter() override { trace += "enter "; }
    void OnExit() override { trace += "exit "; }
};

struct First : GameState
{
    using GameState::GameState;
    // Assigns where the other hooks append, which wipes an earlier trace and whatever First's own
    // announcement has just added.
    void OnEnter() override { trace = "first "; }
    void OnUpdate() override { stateMachine.SetState<Last>(); }
};

struct TwoStateMachine : GameStateMachine<GSMContext>
{
    // A new ArenaData for each start gives each battle its own wait list.
    void ConfigureFrom(const GSMContext&) override { arenaData = std::make_shared<ArenaData>(); }
    const std::type_info& InitialState() const override { return typeid(First); }
    void BuildStateMachine() override { AddState<First, Last>(); }
    std::string Id() const override { return "run"; }
};

using GameStateMachineTest = EngineTest;

TEST_F(GameStateMachineTest, ASwitchIsAnnouncedBeforeTheEntryAndShutdownExitsOnce)
{
    for (const char* name : {"First.Enter", "Last.Enter"})
        EventManager::RegisterToEvent(name, [](const std::string& event, const EventArgs* args) {
            trace += event + ":" + args->ToString() + " ";
        });
    auto& manager = GameStateManager::Instance();
    manager.StartMachine<TwoStateMachine>(GSMContext());
    EXPECT_FALSE(manager.IsLoadingCompleted());
    Step();
    EXPECT_TRUE(manager.IsLoadingCompleted());

    manager.ShutdownStateMachine();
    Step();
    EXPECT_EQ(trace, "first last.enter:run enter exit ");
    EXPECT_FALSE(GameStateManager::ActiveArenaData());
}

TEST_F(GameStateMachineTest, AWaitFromAnEarlierBattleDoesNotCountAgainstTheNext)
{
    auto& manager = GameStateManager::Instance();
    manager.StartMachine<TwoStateMachine>(GSMContext());
    BattleWait wait;
    wait.Hold();
    EXPECT_EQ(GameStateManager::Arena().gameStateWaitlist.Count(), 1);

    manager.ShutdownStateMachine();
    manager.StartMachine<TwoStateMachine>(GSMContext());
    // The hold was taken on the first arena, so letting it go must leave the second arena's count
    // at 0.
    wait.Release();
    EXPECT_EQ(GameStateManager::Arena().gameStateWaitlist.Count(), 0);
}

} // namespace
} // namespace glimmets
