// A small listener owned by a behaviour. It shares that behaviour's actor, action list and blocked state.
#pragma once

#include "game/actors/events/ActorEventListenerBase.h"

namespace glimmets
{

class ActionList;
class BehaviourBase;

class ReactionBase : public ActorEventListenerBase
{
public:
    void Initialize(ActionList& actionList, BehaviourBase& parent);
    void Shutdown();

    const Handle<Actor>& MyActor() const override;
    bool IsBlocked() const override;
    BehaviourID ParentID() const;
    ActionList& Actions() const { return Require(actions, "action list of a reaction"); }

    virtual void OnBlocked() {}
    virtual void OnUnblocked() {}

protected:
    virtual void OnInitialized() {}
    virtual void OnShutdown() {}

private:
    ActionList* actions = nullptr;
    Handle<BehaviourBase> parentBehaviour;
};

} // namespace glimmets
