// Leader abilities that watch their teammates all through the battle. Their hero is kept in the arena when it falls, so
// they go on working.
#pragma once

#include "game/abilities/bases/LeaderAbility.h"

namespace glimmets
{

class WatchingLeaderAbility : public LeaderAbility
{
protected:
    void OnInitialize() override;
};

// Multiplies the teammates' hits on enemies of some kind.
class DamageBoostLeaderAbility : public WatchingLeaderAbility
{
protected:
    virtual bool IsBoostedAgainst(const Actor& enemy) const = 0;
    // The whole factor, such as 1.25.
    virtual float DamageFactor() const = 0;

private:
    void ApplyToTeam(const ActorList& teammates) override;
    void OnCollectDamageModifiers(const ActorEvent& event);
};

// Helps a teammate that a hit takes from above a share of its health to that share or less, but does not kill.
class HealthThresholdLeaderAbility : public WatchingLeaderAbility
{
protected:
    virtual float Threshold() const = 0;
    virtual void OnThresholdCrossed(const Handle<Actor>& teammate) = 0;

private:
    void ApplyToTeam(const ActorList& teammates) override;
    void OnReceiveDamage(const ActorEvent& event);
};

template <std::derived_from<ILeveledAbilityDataComponent> Data>
using DamageBoostLeaderAbilityBase = AbilityBehaviourBase<DamageBoostLeaderAbility, Data>;
template <std::derived_from<ILeveledAbilityDataComponent> Data>
using HealthThresholdLeaderAbilityBase = AbilityBehaviourBase<HealthThresholdLeaderAbility, Data>;

} // namespace glimmets
