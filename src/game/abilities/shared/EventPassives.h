// Passives that answer one thing which happens to their actor.
#pragma once

#include "game/abilities/bases/PassiveAbility.h"
#include "game/actors/combat/Damage.h"

namespace glimmets
{

class OnHitPassiveAbility : public PassiveAbility
{
protected:
    // After each hit that the actor has dealt, on whatever.
    virtual void OnDamageDealt(const DamageResult& hit) = 0;
    // Not by a triggered ability, a reaction or a status effect.
    bool IsByDefaultAbility(const DamageResult& hit) const;

    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
};

class OnContactPassiveAbility : public PassiveAbility
{
protected:
    // For each collision with another actor, whichever of the two was moving.
    virtual void OnContact(const Handle<Actor>& other) = 0;
    bool IsOwnTurn() const;

    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
};

// Answers the enemies that run into its actor while it is someone else's turn.
class CounterPassiveAbility : public OnContactPassiveAbility
{
protected:
    virtual void Counter(const Handle<Actor>& enemy) = 0;

private:
    void OnContact(const Handle<Actor>& other) override;
};

class OnLandingPassiveAbility : public PassiveAbility
{
protected:
    // For each ally within reach of a jumper's landing, and then for the jumper.
    virtual void OnLandedNear(const Handle<Actor>& ally) = 0;

    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
};

template <std::derived_from<ILeveledAbilityDataComponent> Data>
using OnHitPassiveAbilityBase = AbilityBehaviourBase<OnHitPassiveAbility, Data>;
template <std::derived_from<ILeveledAbilityDataComponent> Data>
using OnContactPassiveAbilityBase = AbilityBehaviourBase<OnContactPassiveAbility, Data>;
template <std::derived_from<ILeveledAbilityDataComponent> Data>
using CounterPassiveAbilityBase = AbilityBehaviourBase<CounterPassiveAbility, Data>;
template <std::derived_from<ILeveledAbilityDataComponent> Data>
using OnLandingPassiveAbilityBase = AbilityBehaviourBase<OnLandingPassiveAbility, Data>;

} // namespace glimmets
