// Being pulled back before a launch, and being let go without one.
#pragma once

#include "game/fx/animation/states/BallMode.h"
#include "game/fx/animation/states/SingleClipStates.h"

namespace glimmets
{

class AnimationState_WindUp : public AnimationStateBase
{
public:
    AnimationState_WindUp() : AnimationStateBase(AnimStateID::WindUp) {}

protected:
    void OnEnter() override;
    virtual void UpdateWindUp(float normalizedPower) = 0;

private:
    void SubscribeToEvents() override;
    AnimStateID OnUpdate() override;

    float minPower = 0;
    float maxPower = 0;
    bool isActorLaunched = false;
    bool isAbilityInitiated = false;
};

// Leans into the wind-up pose as the power grows.
class AnimationState_WindUp_Blend : public AnimationState_WindUp
{
private:
    void OnEnter() override;
    void UpdateWindUp(float normalizedPower) override;
};

// Curls up, and spins faster as the power grows.
class AnimationState_WindUp_Roll : public AnimationState_WindUp
{
public:
    // Degrees a second.
    static constexpr float SpinSpeedAtMaxPower = 3000;

private:
    void OnEnter() override;
    void OnExit() override { ballMode.End(); }
    void OnShutdown() override { ballMode.End(); }
    void UpdateWindUp(float normalizedPower) override;

    BallMode ballMode;
};

class AnimationState_CancelWindup : public SingleClipState
{
public:
    AnimationState_CancelWindup() : SingleClipState({.id = AnimStateID::CancelWindup, .clip = AnimTag::CancelWindup}) {}

private:
    AnimStateID OnUpdate() override;
};

} // namespace glimmets
