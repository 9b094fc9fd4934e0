// Reactions to damage that their actor has dealt or taken.
#pragma once

#include "game/actors/core/ReactionBase.h"
#include "game/actors/stats/StatPackage.h"

namespace glimmets
{

class DamageDealtReaction : public ReactionBase
{
public:
    explicit DamageDealtReaction(StatPackage stat) : stat(std::move(stat)) {}

protected:
    virtual void OnDamageDealt(const DamageResult& result) = 0;

    StatPackage stat;

private:
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::ApplyDamage>(); }
    void OnExecute(const ActorEvent& event) override { OnDamageDealt(*event.As<DamagePayload>().damageResult); }
};

// The stat is the chance to steal a buff from the enemy.
class HijackReaction : public DamageDealtReaction
{
public:
    using DamageDealtReaction::DamageDealtReaction;

private:
    void OnDamageDealt(const DamageResult& result) override;
};

// The stat is the share of an enemy's lost health that heals; it always heals at least 1.
class LifestealReaction : public DamageDealtReaction
{
public:
    using DamageDealtReaction::DamageDealtReaction;

private:
    void OnDamageDealt(const DamageResult& result) override;
};

// The stat is the shield for each hit: in points, or as a share of the actor's full health.
class AddShieldWhenDoingDamageReaction : public DamageDealtReaction
{
public:
    enum class Mode
    {
        Flat,
        Percent
    };

    AddShieldWhenDoingDamageReaction(StatPackage shieldPerHit, Mode mode)
        : DamageDealtReaction(std::move(shieldPerHit)), mode(mode)
    {
    }

private:
    void OnDamageDealt(const DamageResult& result) override;

    Mode mode;
};

// The stat is the share of the target's lost health that becomes shield.
class ConvertDealtDamageToShieldReaction : public DamageDealtReaction
{
public:
    using DamageDealtReaction::DamageDealtReaction;

private:
    void OnDamageDealt(const DamageResult& result) override;
};

// May send a share of a hit back at an attacker that can be hurt.
class ReflectDamageReaction : public ReactionBase
{
public:
    ReflectDamageReaction(StatPackage chance, StatPackage share)
        : damageReflectionChanceStat(std::move(chance)), damageReflectionPercentStat(std::move(share))
    {
    }

private:
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::ReceiveDamage>(); }
    void OnExecute(const ActorEvent& event) override;

    StatPackage damageReflectionChanceStat;
    StatPackage damageReflectionPercentStat;
};

} // namespace glimmets
