/*
 * Steps through a volley by watching the target, the clips and the count of remaining shots. Each
 * update makes at most one change of step, and Begin pairs a new step with its clip. Aiming
 * between shots starts no clip, so it is set directly.
 */
#include "game/fx/animation/states/VolleyStates.h"

#include "game/abilities/shooting/BlasterReactionData.h"
#include "game/actors/ActorUtils.h"
#include "game/fx/animation/states/AnimationQueries.h"

namespace glimmets
{

void AnimationState_FireProjectileBase::OnEnter()
{
    currentAttackState = AttackState::AimIntro;
    // May be null, and HasTarget then sends the state back to Idle on its first update.
    blasterData = AnimationQueries::CurrentVolley(*actor);
}

AnimStateID AnimationState_FireProjectileBase::OnUpdate()
{
    switch (currentAttackState)
    {
    case AttackState::AimIntro:
        // No intro has played yet, so there is no outro to play either.
        if (!HasTarget())
            return AnimStateID::Idle;
        if (TurnToTarget())
            Begin(AttackState::AttackIntro, introTag);
        break;
    case AttackState::AttackIntro:
        if (IsAnimFinished(introTag))
            Begin(AttackState::AttackFire, fireTag);
        break;
    case AttackState::AttackAiming:
        // Once the intro has played, losing the target goes through the outro.
        if (!HasTarget())
            Begin(AttackState::AttackOutro, outroTag);
        else if (TurnToTarget())
            Begin(AttackState::AttackFire, fireTag);
        break;
    case AttackState::AttackFire:
        if (!IsAnimFinished(fireTag))
            break;
        // Checked after the fire clip ends: with 2 shots left and a target it aims again, with 0
        // it finishes.
        if (HasTarget() && blasterData->RemainingShots() > 0)
            currentAttackState = AttackState::AttackAiming;
        else
            Begin(AttackState::AttackOutro, outroTag);
        break;
    case AttackState::AttackOutro:
        return WhenFinished(outroTag, AnimStateID::Idle);
    }
    return AnimStateID::NONE;
}

bool AnimationState_FireProjectileBase::HasTarget() const
{
    return blasterData && blasterData->Target();
}

bool AnimationState_FireProjectileBase::TurnToTarget()
{
    // Dereferences both the volley and its target, so callers check HasTarget first.
    return ActorUtils::InterpolatedLookAt(actor, *blasterData->Target(), rotateAimSpeed);
}

void AnimationState_FireProjectileBase::Begin(AttackState next, AnimTag clip)
{
    currentAttackState = next;
    PlayAnimClip(clip);
}

} // namespace glimmets
