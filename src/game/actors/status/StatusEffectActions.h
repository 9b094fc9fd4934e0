// The actions that apply a status effect or take a stat modifier off. The dead, and actors that can carry no effects,
// get nothing.
#pragma once

#include "game/actors/stats/StatPackage.h"
#include "game/actors/status/StatusEffectBase.h"

namespace glimmets
{

class ApplyStatusEffectGuaranteedAction : public ActionBase
{
public:
    ApplyStatusEffectGuaranteedAction() = default;
    ApplyStatusEffectGuaranteedAction(Handle<Actor> targetActor, StatusEffect statusEffect, int turnDuration,
                                      BehaviourID behaviourOrigin);

    void Execute() override;

    Handle<Actor> targetActor;
    StatusEffect statusEffect;
    int turnDuration = 0;
    BehaviourID behaviourOrigin;
    // Left empty, the action's own actor.
    Handle<Actor> originator;

private:
    virtual bool Lands() const { return true; }
};

// May miss, and an enemy may resist it; nothing shows then.
class ApplyStatusEffectAction : public ApplyStatusEffectGuaranteedAction
{
public:
    ApplyStatusEffectAction() = default;
    ApplyStatusEffectAction(Handle<Actor> targetActor, StatusEffect statusEffect, int turnDuration,
                            BehaviourID behaviourOrigin, StatPackage accuracyAbilityStat);

    StatPackage accuracyAbilityStat;

private:
    bool Lands() const override;
};

class RemoveStatModifierAction : public ActionBase
{
public:
    void Execute() override;

    Handle<Actor> actorToModify;
    std::shared_ptr<StatModifier> modifier;
};

} // namespace glimmets
