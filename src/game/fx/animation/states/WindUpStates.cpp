/*
 * Holds an actor in its wind-up while its launch power is not zero, then picks the state that
 * follows. OnUpdate reads the power, scales it to the range between minimum and maximum, and hands
 * it to UpdateWindUp, which one subclass answers by blending clips and the other by spinning a
 * ball. Events only set flags, which the next OnUpdate turns into a change of state.
 */
#include "game/fx/animation/states/WindUpStates.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/units/ActorDefaultSettings.h"
#include "game/battle/model/GlimmetCombatSettings.h"
#include "game/data/Database.h"
#include "game/fx/animation/states/AnimationQueries.h"

namespace glimmets
{

using namespace AnimationQueries;

void AnimationState_WindUp::SubscribeToEvents()
{
    SubscribeToDirectEvent<ActorEvents::LaunchActor>([this] { isActorLaunched = true; });
    // An ability set off in the middle of an aim takes the turn over; the idle then starts its pose.
    SubscribeToDirectEvent<ActorEvents::TriggeredAbilityInitiated>([this] { isAbilityInitiated = true; });
}

void AnimationState_WindUp::OnEnter()
{
    // The flags outlive a visit to this state, so one left over from the last wind-up would end
    // this one on its first update.
    isActorLaunched = isAbilityInitiated = false;
    minPower = Database::Instance().GetItem<GlimmetCombatSettings>().powerTuning.MIN_POWER;
    maxPower = Database::Instance().GetItem<ActorDefaultSettings>().maxPowerSettings.GetMaxPower(*actor);
    if (const std::optional<Shot> shot = PlannedShot(*actor))
        ActorUtils::LookAtWithConstrainedY(actor, shot->positionToAimAt);
}

AnimStateID AnimationState_WindUp::OnUpdate()
{
    if (FailedToFindShot(*actor))
        return AnimStateID::Distress;
    const float power = LaunchPower(*actor);
    UpdateWindUp(Math::InverseLerp(minPower, maxPower, power));
    // Checked before the power, so a launch leads to Move even when the power has already fallen
    // to 0.
    if (isActorLaunched)
        return AnimStateID::Move;
    if (isAbilityInitiated)
        return AnimStateID::Idle;
    if (power != 0)
        return AnimStateID::NONE;
    // Only heroes have a clip for it.
    return StateMachine().HasState(AnimStateID::CancelWindup) ? AnimStateID::CancelWindup : AnimStateID::Idle;
}

void AnimationState_WindUp_Blend::OnEnter()
{
    AnimationState_WindUp::OnEnter();
    StopAllAnimClips();
}

// The root makes the pose show already at low power.
void AnimationState_WindUp_Blend::UpdateWindUp(float normalizedPower)
{
    // A quarter of the power already gives half of the pose.
    BlendAnimClips(AnimTag::WindUp, AnimTag::Idle, std::sqrt(normalizedPower));
}

void AnimationState_WindUp_Roll::OnEnter()
{
    AnimationState_WindUp::OnEnter();
    ballMode.Begin(*actor);
    PlayAnimClip(AnimTag::Ballmode);
}

void AnimationState_WindUp_Roll::UpdateWindUp(float normalizedPower)
{
    // Half power over a step of 0.02 seconds turns the ball by 0.5 * 3000 * 0.02 = 30 degrees.
    ballMode.Spin(normalizedPower * SpinSpeedAtMaxPower * Time::DeltaTime());
}

AnimStateID AnimationState_CancelWindup::OnUpdate()
{
    // Pulling back again cuts the cancel clip short.
    return IsWindingUp(*actor) ? AnimStateID::WindUp : SingleClipState::OnUpdate();
}

} // namespace glimmets
