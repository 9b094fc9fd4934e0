/*
 * Turns the effects that an ability or reaction asks for into actions in its owner's action list.
 * The list, the acting actor and the source ID are taken once, at construction, and passed on
 * wherever an action needs them. A call builds its action from these and its arguments, and hands
 * back a reference so that the caller can refine it. The effect itself waits for the action's
 * Execute.
 */
#include "game/abilities/actions/ActionQueue.h"

#include "game/abilities/actions/BodyActions.h"
#include "game/abilities/actions/SpawnActions.h"
#include "game/abilities/actions/UtilityActions.h"
#include "game/actors/status/StatusEffectActions.h"

namespace glimmets
{

ActionQueue::ActionQueue(BehaviourBase& behaviour)
    : list(behaviour.Actions()), actor(behaviour.MyActor()), source(behaviour.ID())
{
}

// The source is the reaction's ParentID, where a behaviour gives its own ID, so damage and status
// effects queued here count as the parent's.
ActionQueue::ActionQueue(const ReactionBase& reaction)
    : list(reaction.Actions()), actor(reaction.MyActor()), source(reaction.ParentID())
{
}

ApplyDamageAction& ActionQueue::DealDamage(ActorList targets, Damage::Type type, StatPackage amount) const
{
    return Add<ApplyDamageAction>(actor, std::move(amount), type, source, std::move(targets));
}

void ActionQueue::Chip(const ActorList& obstacles) const
{
    // Without this check an empty list would still queue a damage action with nobody to hit.
    if (!obstacles.empty())
        DealDamage(obstacles, Damage::Type::True, ValuePackage::Of(1));
}

ApplyHealAction& ActionQueue::Heal(const Handle<Actor>& target, StatPackage amount) const
{
    return Add<ApplyHealAction>(actor, target, std::move(amount));
}

ActionBase& ActionQueue::AddShield(const Handle<Actor>& target, StatPackage amount) const
{
    return Add<AddShieldAction>(target, std::move(amount));
}

ActionBase& ActionQueue::KnockBack(const Handle<Actor>& target, Vector3 from, float force) const
{
    // The direction is fixed now, from where the target stands while queueing, so the target must
    // be valid already. ApplyForceAction normalizes it, so distance does not change the push: an
    // offset of (3, 0, 4) becomes (0.6, 0, 0.8) times the force.
    return Add<ApplyForceAction>(target, target->GetTransform().Position() - from, force, ForceMode::Impulse);
}

ActionBase& ActionQueue::TryStatusEffect(const Handle<Actor>& target, std::shared_ptr<StatusEffectBase> effect,
                                         int turns, StatPackage accuracy) const
{
    return Add<ApplyStatusEffectAction>(target, std::move(effect), turns, source, std::move(accuracy));
}

ActionBase& ActionQueue::GiveStatusEffect(const Handle<Actor>& target, std::shared_ptr<StatusEffectBase> effect,
                                          int turns) const
{
    return Add<ApplyStatusEffectGuaranteedAction>(target, std::move(effect), turns, source);
}

ActionBase& ActionQueue::SpawnRelay(std::string actorTag, const Handle<Actor>& target, TriggerType_Action cue) const
{
    return Add<CreateTargetedAnimationRelayAction>(actor, std::move(actorTag), cue, target);
}

ActionBase& ActionQueue::SpawnBlast(std::string actorTag, const ITargetValidator& validator) const
{
    return Add<TriggerBlastAction>(actor, std::move(actorTag), validator);
}

} // namespace glimmets
