// The buffs that ward off, send back or share what enemies do to their owner.
#pragma once

#include "game/actors/stats/StatPackage.h"
#include "game/actors/status/StatusEffectBase.h"

namespace glimmets
{

// Ends every debuff that arrives after it.
class DebuffImmunityStatusEffect : public StatusEffectBase
{
public:
    DebuffImmunityStatusEffect() : StatusEffectBase(EStatusEffectAttributes::isBuff) {}

private:
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::StatusEffectApplied>(); }
    void OnExecute(const ActorEvent& event) override;
};

// May send a share of an enemy's hit back. A reflection is never reflected.
class ReflectStatusEffect : public StatusEffectBase
{
public:
    ReflectStatusEffect(BehaviourID behaviourID, const StatPackage& damageReflectionChance,
                        const StatPackage& damageReflectionStat);
    std::vector<float> GetDescriptionArgs() const override { return {share}; }

private:
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::ReceiveDamage>(); }
    void OnExecute(const ActorEvent& event) override;

    BehaviourID behaviourID;
    float chance;
    float share;
};

// May bounce an enemy's debuff back at it, once.
class GraceStatusEffect : public StatusEffectBase
{
public:
    explicit GraceStatusEffect(const StatPackage& debuffReflectionChance);
    std::vector<float> GetDescriptionArgs() const override { return {chance}; }

private:
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::StatusEffectBeforeApply>(); }
    void OnExecute(const ActorEvent& event) override;

    float chance;
};

// The originator takes a share of the owner's hits, until a system shock reaches it.
class SacrificeStatusEffect : public StatusEffectBase
{
public:
    explicit SacrificeStatusEffect(float redirectionPercent)
        : StatusEffectBase(EStatusEffectAttributes::isBuff), redirectionPercent(redirectionPercent)
    {
    }
    std::vector<float> GetDescriptionArgs() const override { return {redirectionPercent}; }

private:
    void OnBegin() override;
    void OnShutdown() override;
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::CollectDamageModifiersOnReceive>(); }
    void OnExecute(const ActorEvent& event) override;
    void OnOriginatorHit(const ActorEvent& event);

    float redirectionPercent;
};

} // namespace glimmets
