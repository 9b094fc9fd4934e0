/*
 * Passes the arena's sequences and states to an animator under the enum value's own name:
 * Play(Sequence::PlayIntro) sets the trigger PlayIntro. If the animator field was left empty, the
 * first use looks for one on this object, which must then have it.
 */
#include "game/battle/cameras/ArenaCameraTransitioner.h"

#include "engine/animation/Animator.h"

namespace glimmets
{

REGISTER_TYPE(ArenaCameraTransitioner, Component);

void ArenaCameraTransitioner::Describe(Type<ArenaCameraTransitioner>& type)
{
    type.OptionalField("animator", &ArenaCameraTransitioner::animator);
}

Animator& ArenaCameraTransitioner::GetAnimator()
{
    if (!animator)
        animator = GetComponent<Animator>();
    return *animator;
}

void ArenaCameraTransitioner::Play(Sequence sequence)
{
    GetAnimator().SetTrigger(EnumName(sequence));
}

void ArenaCameraTransitioner::SetState(State state, bool value)
{
    GetAnimator().SetBool(EnumName(state), value);
}

void ArenaCameraTransitioner::ResetAnimator()
{
    // The object ends up active even if it was off before.
    GetAnimator().GetObject().SetActive(false);
    GetAnimator().GetObject().SetActive(true);
}

} // namespace glimmets
