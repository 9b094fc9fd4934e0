#include "game/actors/core/ActionList.h"

namespace glimmets
{
namespace
{

void SetOnce(std::optional<float>& wait, float seconds)
{
    if (wait)
        throw ArgumentError("The action already has such a wait");
    wait = seconds;
}

void CountDown(std::optional<float>& wait)
{
    if (wait && (*wait -= Time::DeltaTime()) <= 0)
        wait.reset();
}

} // namespace

void ActionList::Initialize(const Handle<Actor>& owner)
{
    actor = owner;
    isBusy = false;
}

void ActionList::SetBusy(bool busy)
{
    if (std::exchange(isBusy, busy) != busy)
        (busy ? OnBegin : OnFinished)();
}

ActionBase& ActionList::Append(std::unique_ptr<ActionBase> action)
{
    if (actions.empty())
        SetBusy(true);
    action->Initialize(actor);
    actions.push_back({std::move(action)});
    return *actions.back().action;
}

ActionList::Entry& ActionList::EntryOf(const ActionBase& action)
{
    for (Entry& entry : actions)
        if (entry.action.get() == &action)
            return entry;
    throw ArgumentError(ReadableName(typeid(action)) + " is not queued on this list");
}

void ActionList::SetActionDependency(ActionBase& action, ActionBase& prerequisiteAction)
{
    EntryOf(action).prerequisites.emplace_back(prerequisiteAction);
}

void ActionList::SetActionGroupDependency(const Group& actionGroup, ActionBase& prerequisiteAction)
{
    for (ActionBase* action : actionGroup)
        SetActionDependency(Require(action, "action"), prerequisiteAction);
}

void ActionList::SetActionDependantToAll(ActionBase& actionToQueue)
{
    for (const Entry& other : actions)
        if (other.action.get() != &actionToQueue)
            SetActionDependency(actionToQueue, *other.action);
}

void ActionList::DelayBeforeActionExecute(ActionBase& action, float durationInSeconds)
{
    SetOnce(EntryOf(action).delayBefore, durationInSeconds);
}

void ActionList::StayBusyAfterActionExecute(ActionBase& action, float durationInSeconds)
{
    SetOnce(EntryOf(action).delayAfter, durationInSeconds);
}

void ActionList::Update()
{
    PerformActions();
    ProcessTerminations();
}

void ActionList::PerformActions()
{
    const int shutdownsBefore = shutdownCount;
    for (size_t i = 0; i < actions.size() && shutdownCount == shutdownsBefore; ++i)
    {
        Entry& entry = actions[i];
        if (entry.executed || !entry.prerequisites.empty())
            continue;
        if (entry.delayBefore)
        {
            CountDown(entry.delayBefore);
            continue;
        }
        // Marked first: an action that throws must not run again every frame and hold the battle for ever.
        entry.executed = true;
        entry.action->Execute();
    }
}

void ActionList::ProcessTerminations()
{
    for (Entry& entry : actions)
    {
        if (!entry.executed)
            continue;
        CountDown(entry.delayAfter);
        if (!entry.delayAfter)
            TerminateAction(entry);
    }
    const bool anyTerminated = std::erase_if(actions, [](const Entry& entry) { return !entry.action; }) > 0;
    if (anyTerminated && actions.empty())
        SetBusy(false);
}

void ActionList::TerminateAction(Entry& entry)
{
    for (Entry& dependant : actions)
        std::erase(dependant.prerequisites, entry.action.get());
    Retire(std::move(entry.action));
}

void ActionList::ShutdownAllActions()
{
    ++shutdownCount;
    for (Entry& entry : std::exchange(actions, {}))
        Retire(std::move(entry.action));
    SetBusy(false);
}

} // namespace glimmets
