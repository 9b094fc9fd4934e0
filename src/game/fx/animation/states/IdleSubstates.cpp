/*
 * A reaction first asks the idle it was built with where that would go, and leaves at once if the
 * answer is a state other than itself, Idle or NONE. Failing that, its own GetNextState decides,
 * which by default waits for the clip to end.
 */
#include "game/fx/animation/states/IdleSubstates.h"

#include "game/fx/animation/states/AnimationQueries.h"

namespace glimmets
{

AnimStateID AnimationState_IdleSubstateBase::OnUpdate()
{
    const AnimStateID intended = idleBase.GetNextIntendedState();
    const bool isInterrupted = intended != ID() && intended != AnimStateID::Idle && intended != AnimStateID::NONE;
    return isInterrupted ? intended : GetNextState(intended);
}

AnimStateID AnimationState_IdleSubstateBase::GetNextState(AnimStateID)
{
    return WhenFinished(animTag, AnimStateID::Idle);
}

AnimStateID AnimationState_OnHurt::GetNextState(AnimStateID nextIntendedState)
{
    if (nextIntendedState == AnimStateID::OnHurt)
        PlayAnimClipFrom(AnimTag::OnHurt, 0);
    return AnimationState_IdleSubstateBase::GetNextState(nextIntendedState);
}

AnimStateID AnimationState_HeavilyInjured::GetNextState(AnimStateID)
{
    // NONE means stay, so the end of the clip has no say here.
    return AnimationQueries::IsHeavilyInjured(*actor) ? AnimStateID::NONE : AnimStateID::Idle;
}

} // namespace glimmets
