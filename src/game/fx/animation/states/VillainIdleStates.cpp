/*
 * Turns events into flags that the next update reads to pick a state. Each OnUpdate checks its own
 * flags first and falls back to its base class, so the most derived reaction wins. OnEnter clears
 * the flags, so that nothing noted in an earlier rest starts an action in this one. Overrides of
 * SubscribeToEvents and OnEnter call their base first, and the inherited reactions depend on that.
 */
#include "game/fx/animation/states/VillainIdleStates.h"

#include "game/abilities/slots/SelectedAbilityDataComponent.h"
#include "game/abilities/villains/TeslaCoil.h"

namespace glimmets
{

using namespace ActorEvents;
using namespace AnimationQueries;

void AnimationState_Idle_Villain::SubscribeToEvents()
{
    AnimationState_Idle_Glimmet::SubscribeToEvents();
    // Once set, the flag holds until the next OnEnter: a later ability that does not move its user
    // cannot clear it.
    SubscribeToDirectEvent<TriggeredAbilityInitiated>(
        [this] { isRelocating |= DoesSelectedAbilityMoveAttacker(*actor); });
    SubscribeToDirectEvent<TriggeredAbilityExecute>([this] {
        // Without a selection there is no state to look up, and beginningAbility keeps its value.
        if (AbilitySelection(*actor))
            beginningAbility = SelectedAbilityState(*actor);
    });
}

void AnimationState_Idle_Villain::OnEnter()
{
    AnimationState_Idle_Glimmet::OnEnter();
    isRelocating = false;
}

AnimStateID AnimationState_Idle_Villain::OnUpdate()
{
    return isRelocating ? AnimStateID::RelocateOut : AnimationState_Idle_Glimmet::OnUpdate();
}

void AnimationState_Idle_Tesla::SubscribeToEvents()
{
    AnimationState_Idle_Villain::SubscribeToEvents();
    SubscribeToDirectEvent<LaunchActor>([this] { OnLaunch(); });
}

void AnimationState_Idle_Tesla::OnEnter()
{
    AnimationState_Idle_Villain::OnEnter();
    isBeginningAttack = false;
}

AnimStateID AnimationState_Idle_Tesla::OnUpdate()
{
    return isBeginningAttack ? AnimStateID::Attack : AnimationState_Idle_Villain::OnUpdate();
}

void AnimationState_Idle_Tesla::OnLaunch()
{
    const auto* selection = AbilitySelection(*actor);
    // The selection is checked first, so the coil's data is read only for its default ability.
    // With no enemy in range the launch goes unanswered and the idle continues.
    if (selection && selection->IsCurrentDefaultAbility() &&
        actor->Data().Get<TeslaCoilDefaultDataComponent>().HasEnemiesInRange())
        isBeginningAttack = true;
}

void AnimationState_Idle_Sentinel::SubscribeToEvents()
{
    AnimationState_Idle_Glimmet::SubscribeToEvents();
    // Assigned afresh at each end of turn, so the latest result counts.
    SubscribeToDirectEvent<ActorTurnEnd>([this] { failedToFindShot = FailedToFindShot(*actor); });
    SubscribeToDirectEvent<LaunchActor>([this] { OnLaunch(); });
}

void AnimationState_Idle_Sentinel::OnEnter()
{
    AnimationState_Idle_Glimmet::OnEnter();
    isBeginningAttack = failedToFindShot = false;
}

AnimStateID AnimationState_Idle_Sentinel::OnUpdate()
{
    // Comes before the attack, so a failed search wins even if a launch was noted too.
    if (failedToFindShot)
        return AnimStateID::Distress;
    return IsBeginningBasicAttack() ? AnimStateID::Attack : AnimationState_Idle_Glimmet::OnUpdate();
}

void AnimationState_Idle_Sentinel::OnLaunch()
{
    const auto* selection = AbilitySelection(*actor);
    const std::optional<Shot> shot = PlannedShot(*actor);
    // Unlike the Tesla, having no selection counts as the basic attack here. The optional shot
    // must exist before its validity can be read.
    if ((!selection || selection->IsCurrentDefaultAbility()) && shot && shot->isValid)
        isBeginningAttack = true;
}

bool AnimationState_Idle_Sentinel::IsBeginningBasicAttack() const
{
    // The target is looked up each frame. A noted launch without one stays pending while the
    // ordinary idle carries on.
    return isBeginningAttack && HasBasicAttackTarget(*actor);
}

void AnimationState_Idle_Mortar::SubscribeToEvents()
{
    AnimationState_Idle_Sentinel::SubscribeToEvents();
    // Names the state outright, without asking for the selected ability.
    SubscribeToDirectEvent<TriggeredAbilityExecute>(
        [this] { beginningAbility = AnimStateID::PrimaryTriggeredAbility; });
}

} // namespace glimmets
