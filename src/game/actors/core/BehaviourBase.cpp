#include "game/actors/core/BehaviourBase.h"

namespace glimmets
{

void BehaviourBase::Load(Actor& owner)
{
    if (loaded)
        return;
    actor = owner;
    actions.Initialize(owner);
    actions.OnBegin += {this, &BehaviourBase::MarkAsBusy};
    actions.OnFinished += {this, &BehaviourBase::MarkAsIdle};
    attributes = AssignAttributes();
    OnLoad();
    loaded = true;
}

void BehaviourBase::PostInitialize()
{
    BuildReactions();
    for (const auto& reaction : childReactions.Values())
        reaction->Initialize(actions, *this);
    OnPostInitialize();
}

void BehaviourBase::Shutdown()
{
    OnShutdown();
    for (const auto& reaction : childReactions.Values())
    {
        reaction->Shutdown();
        Retire(reaction);
    }
    childReactions.clear();
    actions.ShutdownAllActions();
}

void BehaviourBase::OnActorDestroyBase()
{
    OnActorDestroy();
    actions.OnBegin -= {this, &BehaviourBase::MarkAsBusy};
    actions.OnFinished -= {this, &BehaviourBase::MarkAsIdle};
}

ReactionBase& BehaviourBase::AddReaction(std::unique_ptr<ReactionBase> reaction)
{
    const ReactionBase& added = Require(reaction, "reaction");
    return *childReactions.Add(typeid(added), std::move(reaction));
}

void BehaviourBase::AddBlocker(const void* blocker)
{
    if (!blockCounter.HasReferences())
        OnBlocked();
    blockCounter.Register(blocker);
}

void BehaviourBase::RemoveBlocker(const void* blocker)
{
    blockCounter.Unregister(blocker);
    if (!blockCounter.HasReferences())
        OnUnblocked();
}

void BehaviourBase::OnBlocked()
{
    for (const auto& reaction : childReactions.Values())
        reaction->OnBlocked();
}

void BehaviourBase::OnUnblocked()
{
    for (const auto& reaction : childReactions.Values())
        reaction->OnUnblocked();
}

} // namespace glimmets
