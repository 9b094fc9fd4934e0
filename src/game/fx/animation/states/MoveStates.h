// Travelling after a launch or a knock, facing the way ahead, until slow enough to stand.
#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/fx/animation/AnimationStateBase.h"
#include "game/fx/animation/states/BallMode.h"

namespace glimmets
{

// Starts no clip: that of the wind-up plays on.
class AnimationState_Move : public AnimationStateBase
{
public:
    AnimationState_Move() : AnimationStateBase(AnimStateID::Move) {}

protected:
    AnimStateID OnUpdate() override;
    void UpdateLookDirection();
    Vector3 Velocity() const { return actorRigidbody->Velocity(); }

private:
    void OnInitialize() override { actorRigidbody = actor->GetComponent<Rigidbody>(); }
    bool IsBelowMovingVelocity() const;

    Handle<Rigidbody> actorRigidbody;
    Vector3 previousDirection;
};

class AnimationState_Move_Roll : public AnimationState_Move
{
public:
    static constexpr float SpinSpeedMultiplier = 1.2f;

private:
    void OnEnter() override;
    void OnExit() override { ballMode.End(); }
    void OnShutdown() override { ballMode.End(); }
    AnimStateID OnUpdate() override;
    void UpdateRolling();

    float time = 0;
    BallMode ballMode;
};

// Jumps when it sets off upwards, and otherwise slides.
class AnimationState_Move_Jumper : public AnimationState_Move
{
private:
    enum class MoveState
    {
        Slide,
        Launch,
        IdleUp,
        Apex,
        IdleDown,
        Land
    };

    void SubscribeToEvents() override;
    void OnEnter() override;
    AnimStateID OnUpdate() override;
    void AdvanceJump();
    void Begin(MoveState next, AnimTag clip);

    MoveState substate = MoveState::Slide;
    bool landed = false;
};

} // namespace glimmets
