// A queue of actions with prerequisites and waits, run once a frame by its owner. An action without either executes
// and terminates in one update; each dependency link costs a frame. Waits count scaled time.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class Actor;

// One thing an actor does. Whoever queues it fills in its fields before the list next updates.
class ActionBase : public Tracked
{
public:
    void Initialize(const Handle<Actor>& owner) { myActor = owner; }
    const Handle<Actor>& MyActor() const { return myActor; }
    virtual void Execute() {}

private:
    Handle<Actor> myActor;
};

class ActionList
{
public:
    using Group = std::vector<ActionBase*>;

    Event<> OnBegin;
    Event<> OnFinished;

    void Initialize(const Handle<Actor>& owner);
    bool IsBusy() const { return isBusy; }
    void SetBusy(bool busy);

    template <std::derived_from<ActionBase> Action, class... Args>
    Action& AddAction(Args&&... args)
    {
        return static_cast<Action&>(Append(std::make_unique<Action>(std::forward<Args>(args)...)));
    }

    // The action does not execute before the prerequisite has terminated.
    void SetActionDependency(ActionBase& action, ActionBase& prerequisiteAction);
    void SetActionGroupDependency(const Group& actionGroup, ActionBase& prerequisiteAction);
    void SetActionDependantToAll(ActionBase& actionToQueue);
    // Each may be set once per action.
    void DelayBeforeActionExecute(ActionBase& action, float durationInSeconds);
    void StayBusyAfterActionExecute(ActionBase& action, float durationInSeconds);

    void Update();
    // Also from inside an executing action.
    void ShutdownAllActions();

private:
    struct Entry
    {
        std::unique_ptr<ActionBase> action;
        std::vector<Handle<ActionBase>> prerequisites;
        std::optional<float> delayBefore;
        std::optional<float> delayAfter;
        bool executed = false;
    };

    ActionBase& Append(std::unique_ptr<ActionBase> action);
    Entry& EntryOf(const ActionBase& action);
    void PerformActions();
    void ProcessTerminations();
    void TerminateAction(Entry& entry);

    bool isBusy = false;
    Handle<Actor> actor;
    std::vector<Entry> actions;
    // Tells a walk that the list was emptied under it.
    int shutdownCount = 0;
};

} // namespace glimmets
