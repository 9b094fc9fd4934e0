/*
 * Ties a reaction to its parent behaviour, which answers for its actor, blocked state and ID, so
 * Initialize must come before those queries.
 */
#include "game/actors/core/ReactionBase.h"

#include "game/actors/core/BehaviourBase.h"

namespace glimmets
{

void ReactionBase::Initialize(ActionList& actionList, BehaviourBase& parent)
{
    actions = &actionList;
    parentBehaviour = parent;
    // Subscribed only once the fields are set, since a handler may use both.
    SubscribeToExecuteEvents();
    OnInitialized();
}

void ReactionBase::Shutdown()
{
    UnsubscribeFromExecuteEvents();
    OnShutdown();
}

const Handle<Actor>& ReactionBase::MyActor() const
{
    return parentBehaviour->MyActor();
}

bool ReactionBase::IsBlocked() const
{
    return parentBehaviour->IsBlocked();
}

BehaviourID ReactionBase::ParentID() const
{
    return parentBehaviour->ID();
}

} // namespace glimmets
