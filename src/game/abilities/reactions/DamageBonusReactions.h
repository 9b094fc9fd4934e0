// Reactions that raise their actor's hits on enemies in a certain state, by so much or by a factor.
#pragma once

#include "game/actors/core/ReactionBase.h"
#include "game/actors/stats/StatPackage.h"

namespace glimmets
{

enum class DamageModType
{
    Additive,
    Multiplier
};

class DamageBonusReaction : public ReactionBase
{
public:
    DamageBonusReaction(StatPackage bonus, DamageModType modType) : bonus(std::move(bonus)), modType(modType) {}

protected:
    virtual bool AppliesTo(const Actor& enemy) const = 0;

private:
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::CollectDamageModifiersOnApply>(); }
    void OnExecute(const ActorEvent& event) override;

    StatPackage bonus;
    DamageModType modType;
};

// From behind, or from exactly beside.
class BackstabReaction : public DamageBonusReaction
{
public:
    using DamageBonusReaction::DamageBonusReaction;

private:
    bool AppliesTo(const Actor& enemy) const override;
};

class ShieldBreakReaction : public DamageBonusReaction
{
public:
    using DamageBonusReaction::DamageBonusReaction;

private:
    bool AppliesTo(const Actor& enemy) const override;
};

class IceBreakReaction : public DamageBonusReaction
{
public:
    using DamageBonusReaction::DamageBonusReaction;

private:
    bool AppliesTo(const Actor& enemy) const override;
};

} // namespace glimmets
