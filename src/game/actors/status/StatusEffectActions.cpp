/*
 * Hands a status effect to the target's collection, or takes a single stat modifier off an actor.
 * Execute holds the shared checks and asks the virtual Lands for the last word; the guaranteed
 * action answers yes, and its subclass rolls for it. The collection only queues the effect, so it
 * begins at a later update and not inside Execute.
 */
#include "game/actors/status/StatusEffectActions.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/combat/StatusEffectChanceCalculator.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/status/StatusEffectCollection.h"

namespace glimmets
{

ApplyStatusEffectGuaranteedAction::ApplyStatusEffectGuaranteedAction(Handle<Actor> targetActor,
                                                                     StatusEffect statusEffect, int turnDuration,
                                                                     BehaviourID behaviourOrigin)
    : targetActor(std::move(targetActor)), statusEffect(std::move(statusEffect)), turnDuration(turnDuration),
      behaviourOrigin(behaviourOrigin)
{
}

void ApplyStatusEffectGuaranteedAction::Execute()
{
    // Must come before Lands, whose roll reads the originator.
    if (!originator)
        originator = MyActor();
    // The order matters: the target is known to be alive and to have a collection before Lands
    // runs, so no roll is made for a target that could not take the effect.
    if (ActorUtils::IsActorAlive(targetActor) && targetActor->StatusEffects() && Lands())
        targetActor->StatusEffects()->AddOrCompoundStatusEffect(statusEffect, originator, behaviourOrigin,
                                                                turnDuration);
}

ApplyStatusEffectAction::ApplyStatusEffectAction(Handle<Actor> targetActor, StatusEffect statusEffect, int turnDuration,
                                                 BehaviourID behaviourOrigin, StatPackage accuracyAbilityStat)
    : ApplyStatusEffectGuaranteedAction(std::move(targetActor), std::move(statusEffect), turnDuration, behaviourOrigin),
      accuracyAbilityStat(std::move(accuracyAbilityStat))
{
}

bool ApplyStatusEffectAction::Lands() const
{
    const auto& calculator = CombatCalculatorManager::Instance().statusEffectChanceCalculator;
    return calculator.RollStatusEffectResult(originator, targetActor, Require(accuracyAbilityStat, "accuracy")) ==
           StatusEffectChanceCalculator::EStatusEffectChanceResult::Hit;
}

// Both fields must be set by the caller first, as no constructor takes them.
void RemoveStatModifierAction::Execute()
{
    actorToModify->Data().Get<StatDataComponent>().RemoveModifier(modifier);
}

} // namespace glimmets
