#include "game/fx/animation/states/MoveStates.h"

#include "game/actors/ActorUtils.h"
#include "game/aiming/launch/DynamicTuningHelper.h"
#include "game/data/Database.h"

namespace glimmets
{

AnimStateID AnimationState_Move::OnUpdate()
{
    UpdateLookDirection();
    if (StateMachine().IsDying())
        return AnimStateID::Death;
    return IsBelowMovingVelocity() ? AnimStateID::Idle : AnimStateID::NONE;
}

void AnimationState_Move::UpdateLookDirection()
{
    const Vector3 direction = Velocity().Normalized();
    // One that has stopped dead, as a jumper does on landing, keeps its heading.
    if (direction == previousDirection || direction.WithY(0) == Vector3::zero)
        return;
    ActorUtils::LookAtWithConstrainedY(actor, actor->GetTransform().Position() + Velocity());
    previousDirection = direction;
}

bool AnimationState_Move::IsBelowMovingVelocity() const
{
    const float threshold = DynamicTuningHelper::Instance().StandUpSpeedThreshold;
    return Velocity().SqrMagnitude() <= threshold * threshold;
}

void AnimationState_Move_Roll::OnEnter()
{
    ballMode.Begin(*actor);
    PlayAnimClip(AnimTag::Ballmode);
    time = 0;
}

AnimStateID AnimationState_Move_Roll::OnUpdate()
{
    UpdateRolling();
    return AnimationState_Move::OnUpdate();
}

void AnimationState_Move_Roll::UpdateRolling()
{
    time += Time::DeltaTime();
    // The turn is per frame, so it has to stop while the game is paused.
    if (Time::DeltaTime() > 0)
        ballMode.Spin(Velocity().SqrMagnitude() * time * SpinSpeedMultiplier);
}

void AnimationState_Move_Jumper::SubscribeToEvents()
{
    SubscribeToDirectEvent<ActorEvents::JumperLanded>([this] { landed = true; });
}

void AnimationState_Move_Jumper::OnEnter()
{
    landed = false;
    substate = MoveState::Slide;
    if (Velocity().y > 0)
        Begin(MoveState::Launch, AnimTag::Launch);
}

AnimStateID AnimationState_Move_Jumper::OnUpdate()
{
    if (substate == MoveState::Slide)
        return AnimationState_Move::OnUpdate();
    if (substate == MoveState::Land && IsAnimFinished(AnimTag::JumpLand))
        return StateMachine().IsDying() ? AnimStateID::Death : AnimStateID::Idle;
    AdvanceJump();
    UpdateLookDirection();
    return AnimStateID::NONE;
}

void AnimationState_Move_Jumper::AdvanceJump()
{
    if (substate == MoveState::Launch && IsAnimFinished(AnimTag::Launch))
        Begin(MoveState::IdleUp, AnimTag::JumpIdleUp);
    else if (substate == MoveState::IdleUp && Velocity().y <= 0)
        Begin(MoveState::Apex, AnimTag::JumpApex);
    else if (substate == MoveState::Apex && IsAnimFinished(AnimTag::JumpApex))
        Begin(MoveState::IdleDown, AnimTag::JumpIdleDown);
    // One that dies in the air loses its collider, and so never touches down. One that was only knocked upwards
    // reports no landing either, and just comes to rest.
    else if (substate == MoveState::IdleDown &&
             (landed || StateMachine().HasActorDied() || ActorUtils::IsActorRigidbodyAsleep(actor)))
        Begin(MoveState::Land, AnimTag::JumpLand);
}

void AnimationState_Move_Jumper::Begin(MoveState next, AnimTag clip)
{
    substate = next;
    PlayAnimClip(clip);
}

} // namespace glimmets
