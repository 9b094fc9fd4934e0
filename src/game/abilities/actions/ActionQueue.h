// The things that abilities queue all the time, each in one call, with the actor and the source filled in. Each call
// answers the queued action, for whatever else it needs.
//     Queue().DealDamage(targets, Damage::Type::Effect, damage).AddModifier(bonus);
#pragma once

#include "game/actors/combat/ApplyDamageAction.h"
#include "game/actors/combat/ApplyHealAction.h"
#include "game/actors/core/BehaviourBase.h"
#include "game/fx/effects/VFXActions.h"

namespace glimmets
{

class ITargetValidator;

class ActionQueue
{
public:
    explicit ActionQueue(BehaviourBase& behaviour);
    explicit ActionQueue(const ReactionBase& reaction);

    template <class Action, class... Args>
    Action& Add(Args&&... args) const
    {
        return list.AddAction<Action>(std::forward<Args>(args)...);
    }

    ApplyDamageAction& DealDamage(ActorList targets, Damage::Type type, StatPackage amount) const;
    // One point of true damage each. Nothing is queued for an empty list.
    void Chip(const ActorList& obstacles) const;
    ApplyHealAction& Heal(const Handle<Actor>& target, StatPackage amount) const;
    ActionBase& AddShield(const Handle<Actor>& target, StatPackage amount) const;
    // An impulse, away from the point.
    ActionBase& KnockBack(const Handle<Actor>& target, Vector3 from, float force) const;

    // The chance is rolled when the action runs.
    ActionBase& TryStatusEffect(const Handle<Actor>& target, std::shared_ptr<StatusEffectBase> effect, int turns,
                                StatPackage accuracy) const;
    ActionBase& GiveStatusEffect(const Handle<Actor>& target, std::shared_ptr<StatusEffectBase> effect,
                                 int turns) const;

    // These report back to this actor as BehaviourProxy events: the relay when its clip gives the cue, the blast for
    // everyone it reaches.
    ActionBase& SpawnRelay(std::string actorTag, const Handle<Actor>& target,
                           TriggerType_Action cue = TriggerType_Action::Damage) const;
    ActionBase& SpawnBlast(std::string actorTag, const ITargetValidator& validator) const;

    // The tag is a global one, an actor's, or an ability's followed by its slot.
    template <class Action = PlayVFXAction, class... Tag>
    Action& PlayVfxAt(const Handle<Actor>& target, Tag... tag) const
    {
        Action& action = Add<Action>();
        action.SetTag(tag...);
        action.target = target->GetTransform();
        return action;
    }
    // The same, but the effect moves with the target.
    template <class Action = PlayVFXAction, class... Tag>
    Action& PlayVfxOn(const Handle<Actor>& target, Tag... tag) const
    {
        Action& action = PlayVfxAt<Action>(target, tag...);
        action.setTargetAsParent = true;
        return action;
    }

private:
    ActionList& list;
    Handle<Actor> actor;
    BehaviourID source;
};

} // namespace glimmets
