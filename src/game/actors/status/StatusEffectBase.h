// A timed condition on one actor. It has an action list of its own, and the battle waits while that is busy. It takes
// its values when it is constructed, so later changes to its source do not reach it.
#pragma once

#include "game/actors/core/ActionList.h"
#include "game/actors/core/Actor.h"
#include "game/actors/events/ActorEventListenerBase.h"
#include "game/actors/status/IDisplayableActorEffect.h"
#include "game/battle/model/BattleWait.h"

namespace glimmets
{

class DeathDataComponent;
struct VFXDataGroup;

enum class EStatusEffectAttributes
{
    isBuff = 1,
    isDebuff = 2,
    preventsTurn = 4,
    controlsTurn = 8,
    isReflected = 16,
    isStolen = 32,
    reducesHealing = 64
};
ENUM_FLAGS(EStatusEffectAttributes)

class StatusEffectBase : public ActorEventListenerBase, public IDisplayableActorEffect
{
public:
    explicit StatusEffectBase(EStatusEffectAttributes attributes);

    // Begins it. A second begin is ignored until ForceReset.
    void Initialize(Actor& owner, const Handle<Actor>& appliedBy, BehaviourID origin, int turnDuration);
    void Update();
    // At the end of one of its owner's turns. Answers whether that turn counts.
    bool TakeTurn();
    void Tick();
    void Finish();
    void Shutdown();
    // Before it is moved to another actor.
    void ForceReset() { initialized = false; }
    void OnReflect() { attributes |= EStatusEffectAttributes::isReflected; }
    void OnSteal() { attributes |= EStatusEffectAttributes::isStolen; }
    void OnActorEnable() { SubscribeToExecuteEvents(); }
    void OnActorDisable() { UnsubscribeFromExecuteEvents(); }

    const Handle<Actor>& MyActor() const override { return actor; }
    bool IsBlocked() const override { return pendingShutdown; }
    bool IsBusy() const { return actions.IsBusy(); }
    const Handle<Actor>& Originator() const { return originator; }
    BehaviourID BehaviourOrigin() const { return behaviourOrigin; }
    int OriginalDuration() const { return originalDuration; }
    EStatusEffectAttributes Attributes() const { return attributes; }
    // It began while its owner was acting.
    bool AppliedThisTurn() const { return appliedThisTurn; }
    std::type_index Kind() const { return typeid(*this); }
    std::string KindName() const { return TypeRegistry::NameOf(typeid(*this)); }

    std::string IconID() const override;
    std::string TooltipTitle() const override;
    std::string TooltipContent() const override;
    std::string TooltipContext() const override;
    virtual std::vector<float> GetDescriptionArgs() const { return {}; }

protected:
    ActionList& Actions() { return actions; }
    // Ends this effect; it is removed once its actions are done.
    void End();

    virtual bool TickOnInitialTurn() const { return false; }
    void SubscribeToExecuteEvents() override {}
    void OnExecute(const ActorEvent&) override {}
    virtual void OnBegin() {}
    virtual void OnUpdate() {}
    virtual void OnTick() {}
    virtual void OnFinish() {}
    virtual void OnShutdown() {}

private:
    void PlayVFX();
    void EndVFX();

    EStatusEffectAttributes attributes;
    Handle<Actor> actor;
    Handle<Actor> originator;
    BehaviourID behaviourOrigin;
    int originalDuration = 0;
    ActionList actions;
    BattleWait battleWait;
    Handle<DeathDataComponent> originatorDeathData;
    const VFXDataGroup* vfxGroup = nullptr;
    bool appliedThisTurn = false;
    bool pendingShutdown = false;
    bool initialized = false;
    bool hasBegun = false;
};

using StatusEffect = std::shared_ptr<StatusEffectBase>;

inline namespace ActorEventPayloads
{
struct RemoveStatusEffectPayload : Payload
{
    explicit RemoveStatusEffectPayload(const StatusEffect& effect)
        : statusEffectType(effect->Kind()), target(effect->MyActor()), originator(effect->Originator()),
          statusEffectAttributes(effect->Attributes()), statusEffect(effect)
    {
    }

    std::type_index statusEffectType;
    Handle<Actor> target;
    Handle<Actor> originator;
    EStatusEffectAttributes statusEffectAttributes;
    StatusEffect statusEffect;
};
} // namespace ActorEventPayloads

} // namespace glimmets
