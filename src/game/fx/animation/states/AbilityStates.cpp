/*
 * Drives an actor through the states of a triggered ability. Each state starts a clip in OnEnter
 * and polls it in OnUpdate, where NONE means stay and another ID names the state to go to.
 * GlamourShot and RelocateOut both leave the actor hidden and lead to RelocateIn, which shows it
 * again and hands over to the ability state of the selected slot. The ability states return to
 * Idle once their last clip has finished.
 */
#include "game/fx/animation/states/AbilityStates.h"

#include "game/abilities/shared/AnimationProgress.h"
#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/battle/model/GlimmetCombatSettings.h"
#include "game/data/Database.h"
#include "game/fx/animation/states/AnimationQueries.h"

namespace glimmets
{
namespace
{

// The cast is to a reference, so it throws std::bad_cast if the primary ability keeps another kind
// of data. Call it only from a state whose ability is known to provide Data.
template <class Data>
const Data& PrimaryAbilityData(const Actor& actor)
{
    return dynamic_cast<const Data&>(*actor.Data().Get<AbilityInventoryDataComponent>().PrimaryTriggeredAbilityData());
}

} // namespace

// The slot is looked up on each call, and an actor with no selection gets the secondary tag.
AnimTag AnimationState_TriggeredAbilityBase::TagOfSlot(AnimTag primary, AnimTag secondary) const
{
    return AnimationQueries::IsPrimaryAbilitySelected(*actor) ? primary : secondary;
}

AnimTag AnimationState_TriggeredAbilityBase::TriggeredAbilityTag() const
{
    return TagOfSlot(AnimTag::PrimaryTriggeredAbility, AnimTag::SecondaryTriggeredAbility);
}

AnimTag AnimationState_TriggeredAbilityBase::TriggeredAbilityOutroTag() const
{
    return TagOfSlot(AnimTag::PrimaryTriggeredAbilityOutro, AnimTag::SecondaryTriggeredAbilityOutro);
}

void AnimationState_GlamourShot::OnEnter()
{
    // Kept in a field so that OnUpdate waits for the very clip started here, even if the selection
    // changes meanwhile.
    glamourShotTag = TagOfSlot(AnimTag::PrimaryGlamourShot, AnimTag::SecondaryGlamourShot);
    PlayAnimClip(glamourShotTag, Cut);
}

AnimStateID AnimationState_GlamourShot::OnUpdate()
{
    if (!IsAnimFinished(glamourShotTag))
        return AnimStateID::NONE;
    // RelocateIn makes the actor visible again as it enters, so this exit must lead there.
    ActorUtils::SetActorVisible(actor, false);
    return AnimStateID::RelocateIn;
}

void AnimationState_RelocateOut::OnEnter()
{
    isHidden = false;
    waitDuration = Database::Instance().GetItem<GlimmetCombatSettings>().abilityRelocationDelay;
    waitTimer = 0;
    PlayAnimClip(RelocateOutTag(), Cut);
}

AnimStateID AnimationState_RelocateOut::OnUpdate()
{
    // First the clip runs, then the actor stays hidden for the delay. The timer starts on the
    // update after the hiding, and the comparison is strict: with a delay of 0.5 and frames of
    // 0.25, the timer reads 0.25, 0.5 and 0.75, and only the third lets the actor reappear.
    if (isHidden)
    {
        waitTimer += Time::DeltaTime();
        return waitTimer > waitDuration ? AnimStateID::RelocateIn : AnimStateID::NONE;
    }
    isHidden = IsAnimFinished(RelocateOutTag());
    if (isHidden)
        ActorUtils::SetActorVisible(actor, false);
    return AnimStateID::NONE;
}

void AnimationState_RelocateIn::OnEnter()
{
    // Must come on entry, since both states that lead here have hidden the actor.
    ActorUtils::SetActorVisible(actor, true);
    PlayAnimClip(RelocateInTag(), Cut);
}

AnimStateID AnimationState_RelocateIn::OnUpdate()
{
    return WhenFinished(RelocateInTag(), AnimationQueries::SelectedAbilityState(*actor));
}

void AnimationState_TriggeredAbility_Zivid::SubscribeToEvents()
{
    // Only records the hit; the change of clip is left to OnUpdate.
    SubscribeToDirectEvent<ActorEvents::BehaviourProxy>([this] { hasBombHit = true; });
}

void AnimationState_TriggeredAbility_Zivid::OnEnter()
{
    AnimationState_TriggeredAbility::OnEnter();
    // A hit left over from an earlier use would otherwise start the outro on the first update.
    hasBombHit = hasAnimationSwitched = false;
}

AnimStateID AnimationState_TriggeredAbility_Zivid::OnUpdate()
{
    if (hasAnimationSwitched)
        return WhenFinished(TriggeredAbilityOutroTag(), AnimStateID::Idle);
    // Copying the flag makes the outro start once: the update that sees the hit plays it, and
    // later updates take the branch above. The base OnUpdate is not called, as it would go to Idle
    // at the end of the first clip, hit or no hit.
    hasAnimationSwitched = hasBombHit;
    if (hasBombHit)
        PlayAnimClip(TriggeredAbilityOutroTag());
    return AnimStateID::NONE;
}

void AnimationState_PrimaryTriggeredAbility_Vizaru::OnEnter()
{
    isStomping = true;
    PlayAnimClip(AnimTag::PrimaryTriggeredAbility);
}

AnimStateID AnimationState_PrimaryTriggeredAbility_Vizaru::OnUpdate()
{
    if (!isStomping)
        return WhenFinished(TriggeredAbilityOutroTag(), AnimStateID::Idle);
    if (IsAnimFinished(AnimTag::PrimaryTriggeredAbility))
    {
        // The count is read as each stomp clip ends. If it reads 2, 1 and 0 at successive ends,
        // the stomp clip plays three times before the outro.
        isStomping = HasStompsLeft();
        PlayAnimClip(isStomping ? AnimTag::PrimaryTriggeredAbility : AnimTag::PrimaryTriggeredAbilityOutro);
    }
    return AnimStateID::NONE;
}

bool AnimationState_PrimaryTriggeredAbility_Vizaru::HasStompsLeft() const
{
    return PrimaryAbilityData<ITantrumData>(*actor).RemainingStomps() > 0;
}

// Moves on by at most one step per update. Hidden has no clip of its own, so it is set directly
// rather than through Begin, and only the ability's data can end it.
AnimStateID AnimationState_PrimaryTriggeredAbility_Zadezozi::OnUpdate()
{
    if (state == State::Outro)
        return WhenFinished(AnimTag::PrimaryTriggeredAbilityOutro, AnimStateID::Idle);
    if (state == State::Intro && IsAnimFinished(AnimTag::PrimaryTriggeredAbilityIntro))
        Begin(State::Disappearing, AnimTag::PrimaryTriggeredAbility);
    else if (state == State::Disappearing && IsAnimFinished(AnimTag::PrimaryTriggeredAbility))
        state = State::Hidden;
    else if (state == State::Hidden && IsDoneHiding())
        Begin(State::Outro, AnimTag::PrimaryTriggeredAbilityOutro);
    return AnimStateID::NONE;
}

bool AnimationState_PrimaryTriggeredAbility_Zadezozi::IsDoneHiding() const
{
    return PrimaryAbilityData<IVanishingData>(*actor).DoneHiding();
}

void AnimationState_PrimaryTriggeredAbility_Zadezozi::Begin(State next, AnimTag clip)
{
    state = next;
    PlayAnimClip(clip, Cut);
}

} // namespace glimmets
