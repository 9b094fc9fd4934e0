// Something an actor does: it listens to actor events and answers by queueing actions on its own list. While that
// list is busy the battle waits. A blocked behaviour hears no events, but finishes what it has queued.
#pragma once

#include "game/actors/core/ActionList.h"
#include "game/actors/core/Actor.h"
#include "game/actors/core/ReactionBase.h"
#include "game/actors/core/ReferenceCounter.h"
#include "game/battle/model/BattleWait.h"

namespace glimmets
{

class BehaviourBase : public ActorEventListenerBase
{
public:
    const Handle<Actor>& MyActor() const override { return actor; }
    bool IsBlocked() const override { return blockCounter.HasReferences(); }
    BehaviourID ID() const { return BehaviourID(typeid(*this)); }
    EBehaviourAttributes Attributes() const { return attributes; }
    ActionList& Actions() { return actions; }

    void Load(Actor& owner);
    void Initialize() { OnInitialize(); }
    void PostInitialize();
    void OnActorEnable() { SubscribeToExecuteEvents(); }
    void Update() { actions.Update(); }
    void OnActorDisable() { UnsubscribeFromExecuteEvents(); }
    void Shutdown();
    void OnActorDestroyBase();

    void AddBlocker(const void* blocker);
    void RemoveBlocker(const void* blocker);

    virtual std::vector<std::string> GetByproductAssets() const { return {}; }

protected:
    // At most one of each class. Reactions are dropped at every discard and built again at every spawn.
    ReactionBase& AddReaction(std::unique_ptr<ReactionBase> reaction);
    template <class Reaction, class... Args>
    Reaction& AddReaction(Args&&... args)
    {
        return static_cast<Reaction&>(AddReaction(std::make_unique<Reaction>(std::forward<Args>(args)...)));
    }

    void MarkAsBusy() { battleWait.Hold(); }
    void MarkAsIdle() { battleWait.Release(); }

    virtual EBehaviourAttributes AssignAttributes() const = 0;
    virtual void BuildReactions() {}
    virtual void OnLoad() {}
    virtual void OnInitialize() {}
    virtual void OnPostInitialize() {}
    virtual void OnShutdown() {}
    virtual void OnActorDestroy() {}
    virtual void OnBlocked();
    virtual void OnUnblocked();

private:
    EBehaviourAttributes attributes = EBehaviourAttributes::none;
    ActionList actions;
    Handle<Actor> actor;
    OrderedMap<std::type_index, std::shared_ptr<ReactionBase>> childReactions;
    ReferenceCounter blockCounter;
    BattleWait battleWait;
    bool loaded = false;
};

// A behaviour that is bound to one data component of its actor.
class IDataAttachedBehaviour
{
public:
    virtual ~IDataAttachedBehaviour() = default;
    virtual const TypeInfo& DataComponentClassType() const = 0;
};

template <class DataType>
class DataAttachedBehaviourBase : public BehaviourBase, public IDataAttachedBehaviour
{
public:
    DataType& DataSet() const { return *dataSet; }
    const TypeInfo& DataComponentClassType() const override { return TypeOf<DataType>(); }

protected:
    void OnLoad() override { dataSet = MyActor()->Data().template Get<DataType>(); }

private:
    Handle<DataType> dataSet;
};

} // namespace glimmets
