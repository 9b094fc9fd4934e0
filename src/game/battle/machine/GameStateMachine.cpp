/*
 * Keeps one state current out of a set that is built in the machine's first frame. Start enters
 * the initial state, Update forwards to the current one, and a switch stops the machine's pending
 * work, exits the old state, announces the new one and enters it.
 */
#include "game/battle/machine/GameStateMachine.h"

namespace glimmets
{
namespace
{

std::string ShortName(const std::type_info& type)
{
    const std::string name = ReadableName(type);
    // Cuts the namespace off: "glimmets::Foo" gives "Foo". Without a colon, rfind returns npos,
    // and adding 1 wraps it to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

} // namespace

bool GameStateMachineBase::LoadingComplete() const
{
    // Leaving the initial state is what counts as loaded, so loading work belongs in that state.
    return currentState && typeid(*currentState) != InitialState();
}

void GameStateMachineBase::Start()
{
    BuildStateMachine();
    currentState = gameStates.at(InitialState()).get();
    currentState->OnEnter();
}

void GameStateMachineBase::Update()
{
    if (currentState)
        currentState->OnUpdate();
}

void GameStateMachineBase::SetState(const std::type_info& type)
{
    // Looked up before anything is stopped, so an unknown type throws while the current state is
    // still intact.
    const auto* next = gameStates.Find(type);
    if (!next)
        throw KeyNotFoundError(fmt::format("{} has no state {}", Name(), ReadableName(type)));
    StopAllRoutines();
    CancelInvoke();
    Require(currentState, "current state").OnExit();
    currentState = next->get();
    // Listeners run when the new state is already current but has not been entered yet, so what
    // its OnEnter resets is still old.
    EventManager::NotifyEvent(ShortName(type) + ".Enter", GameStateArgs(Id()));
    currentState->OnEnter();
}

void GameStateMachineBase::Shutdown()
{
    // The object lasts until the frame ends, but no state runs after its exit.
    SetEnabled(false);
    if (currentState)
        currentState->OnExit();
}

} // namespace glimmets
