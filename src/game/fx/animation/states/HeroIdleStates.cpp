/*
 * Puts a hero's own reasons to leave the idle ahead of those shared with other actors. Event
 * handlers only set flags, and OnUpdate turns them into a next state in order of priority. Flags
 * for the close-up and the relocation outlive a visit to the idle, while those for deaths and the
 * stage start afresh on each entry.
 */
#include "game/fx/animation/states/HeroIdleStates.h"

#include "game/abilities/slots/SelectedAbilityDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/events/ActorEventPayloads.h"

namespace glimmets
{

using namespace ActorEvents;
using namespace AnimationQueries;

// The close-up and the ability both wait for the pose that follows, so the start of an ability is heard in any state.
void AnimationState_Idle_Hero::OnInitialize()
{
    AnimationState_Idle_Glimmet::OnInitialize();
    isDoingGlamourShot = isRelocating = false;
    ActorEventManager& events = ActorEventManager::Instance();
    // Removing the handler first keeps a repeated initialization from leaving it subscribed twice,
    // which would handle each ability start twice.
    events.UnsubscribeFromDirectEvent<TriggeredAbilityInitiated>(actor,
                                                                 {this, &AnimationState_Idle_Hero::OnAbilityInitiated});
    events.SubscribeToDirectEvent<TriggeredAbilityInitiated>(actor,
                                                             {this, &AnimationState_Idle_Hero::OnAbilityInitiated});
}

void AnimationState_Idle_Hero::OnShutdown()
{
    AnimationState_Idle_Glimmet::OnShutdown();
    // This subscription was made with the event manager directly, so it must be ended here by
    // hand; it refers to this object.
    ActorEventManager::Instance().UnsubscribeFromDirectEvent<TriggeredAbilityInitiated>(
        actor, {this, &AnimationState_Idle_Hero::OnAbilityInitiated});
}

void AnimationState_Idle_Hero::SubscribeToEvents()
{
    AnimationState_Idle_Glimmet::SubscribeToEvents();
    SubscribeToDirectEvent<TriggeredAbilityExecute>([this] { OnAbilityExecute(); });
    SubscribeToBroadcast<BeforeStageTransition>([this] { isEnteringNewStage = true; });
    SubscribeToBroadcast<ActorDeath>([this](const ActorEvent& event) { OnAnyDeath(event); });
}

void AnimationState_Idle_Hero::OnEnter()
{
    AnimationState_Idle_Glimmet::OnEnter();
    // The close-up and relocation flags are left alone on purpose: they may have been set in
    // another state, and clearing them here would lose the ability's start.
    isEnteringNewStage = isCelebratingDeath = isMourningDeath = false;
}

AnimStateID AnimationState_Idle_Hero::OnUpdate()
{
    if (StateMachine().IsDying())
        return AnimStateID::Death;
    // While the upgrade screen is at work, the checks below are passed over. Idle and NONE both
    // fall through to the shared idle.
    if (const std::optional<AnimStateID> request = UpgradeRequest())
        return *request == AnimStateID::StarUp || *request == AnimStateID::EvoUp
                   ? *request
                   : AnimationState_Idle_Glimmet::OnUpdate();
    // Taking the flag clears it, or the return to idle would play the close-up again.
    if (std::exchange(isDoingGlamourShot, false))
        return AnimStateID::GlamourShot;
    if (std::exchange(isRelocating, false))
        return AnimStateID::RelocateOut;
    if (isEnteringNewStage)
        return AnimStateID::StageTransition;
    if (WonBattle(actor))
        return AnimStateID::Victory;
    // The battle waits for an ability's clip, and the idle forgets the ability when a feeling has run its course.
    if (beginningAbility == AnimStateID::NONE && (isMourningDeath || isCelebratingDeath))
        return isMourningDeath ? AnimStateID::MournDeath : AnimStateID::CelebrateDeath;
    return AnimationState_Idle_Glimmet::OnUpdate();
}

void AnimationState_Idle_Hero::OnAbilityInitiated()
{
    // The close-up rules out RelocateOut because it ends with the actor hidden and goes to
    // RelocateIn by itself. With neither flag set, the ability begins through OnAbilityExecute.
    if (ActorUtils::ShouldShowGlamourShot(actor))
        isDoingGlamourShot = true;
    else if (DoesSelectedAbilityMoveAttacker(*actor))
        isRelocating = true;
}

void AnimationState_Idle_Hero::OnAbilityExecute()
{
    // The check is needed because SelectedAbilityState would report a default ability as the
    // secondary one.
    if (const auto* selection = AbilitySelection(*actor); selection && selection->IsCurrentATriggeredAbility())
        beginningAbility = SelectedAbilityState(*actor);
}

// Heard for deaths across the arena, not just this hero's. If an ally and an enemy die before the
// next update, both flags are set and mourning wins.
void AnimationState_Idle_Hero::OnAnyDeath(const ActorEvent& event)
{
    const Handle<Actor>& dead = event.As<BasicActorPayload>().actor;
    if (ActorUtils::IsActorAnAllyOf(actor, dead))
        isMourningDeath = true;
    else if (ActorUtils::IsActorAnEnemyOf(actor, dead))
        isCelebratingDeath = true;
}

} // namespace glimmets
