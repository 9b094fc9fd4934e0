/*
 * Runs states that play an intro, then loop until an outside condition lets go. HeldState keeps
 * the steps, and its subclasses supply the tags and IsHeld; Targeted has a simpler course without
 * an end clip.
 */
#include "game/fx/animation/states/HeldStates.h"

#include "game/fx/animation/states/AnimationQueries.h"
#include "game/heroes/detail/upgrades/HeroUpgradeSequence.h"

namespace glimmets
{

namespace
{

bool IsUpgradeUnderWay()
{
    // No upgrade screen counts as Idle, hence as released. NONE differs from Idle, so the loop
    // holds while the model is swapped.
    return AnimationQueries::UpgradeRequest().value_or(AnimStateID::Idle) != AnimStateID::Idle;
}

} // namespace

void AnimationState_Targeted::OnEnter()
{
    playingIntro = true;
    PlayAnimClip(AnimTag::Targeted);
}

AnimStateID AnimationState_Targeted::OnUpdate()
{
    if (playingIntro && IsAnimFinished(AnimTag::Targeted))
    {
        playingIntro = false;
        PlayAnimClip(AnimTag::TargetedLooping);
    }
    // Asked during the intro too, so losing the aim can cut it short.
    return AnimationQueries::IsTargeted(*actor) ? AnimStateID::NONE : AnimStateID::Idle;
}

void HeldState::OnEnter()
{
    // The intro clip alone decides: without it no clip is played, even if a loop exists.
    currentStep = CanPlayAnimClip(introTag) ? Step::Intro : Step::Error;
    if (currentStep == Step::Intro)
        PlayAnimClip(introTag);
}

void HeldState::BeginLoop()
{
    // The step advances even without a loop clip, so the release is still noticed.
    currentStep = Step::Looping;
    if (CanPlayAnimClip(loopTag))
        PlayAnimClip(loopTag);
}

AnimStateID HeldState::OnUpdate()
{
    if (currentStep == Step::Error)
        return IsHeld() ? AnimStateID::NONE : AnimStateID::Idle;
    if (currentStep == Step::Ending)
        return WhenFinished(endTag, AnimStateID::Idle);
    // A release during the intro takes effect only after it, on the first update spent in Looping.
    if (currentStep == Step::Intro && IsAnimFinished(introTag))
        BeginLoop();
    else if (currentStep == Step::Looping && !IsHeld())
    {
        currentStep = Step::Ending;
        PlayAnimClip(endTag);
    }
    return AnimStateID::NONE;
}

bool AnimationState_Frozen::IsHeld() const
{
    return AnimationQueries::IsFrozen(*actor);
}

bool AnimationState_StarUp::IsHeld() const
{
    return IsUpgradeUnderWay();
}

void AnimationState_EvoUp::OnEnter()
{
    // Skips the intro, and with it the check that could lead to Error.
    if (StartAsEvoTransition())
        BeginLoop();
    else
        HeldState::OnEnter();
}

bool AnimationState_EvoUp::IsHeld() const
{
    return IsUpgradeUnderWay();
}

bool AnimationState_EvoUp::StartAsEvoTransition()
{
    return HeroUpgradeSequence::GetSequenceEvoableAnimState(AnimStateID::NONE) == AnimStateID::EvoUp;
}

} // namespace glimmets
