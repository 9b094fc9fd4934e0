/*
 * Decides when a resting actor should do something else. Handlers note events in flags, OnEnter
 * clears them, and OnUpdate returns the first state whose condition holds, so the order of its
 * checks is the order of priority. The projectile and damageable kinds skip all this and wait for
 * a single event.
 */
#include "game/fx/animation/states/IdleStates.h"

#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/battle/model/GlimmetCombatSettings.h"
#include "game/data/Database.h"
#include "game/fx/animation/states/AnimationQueries.h"

namespace glimmets
{

using namespace ActorEvents;
using namespace AnimationQueries;

void AnimationState_Idle::OnEnter()
{
    // The random offset keeps actors that enter together from moving in step.
    if (IsCombatActor())
        PlayAnimClipFromRandomOffset(AnimTag::Idle);
    else
        PlayAnimClip(AnimTag::MenuIdle);
}

void AnimationState_Idle_Glimmet::OnInitialize()
{
    actorRigidbody = actor->GetComponent<Rigidbody>();
}

void AnimationState_Idle_Glimmet::SubscribeToEvents()
{
    SubscribeToDirectEvent<InstantShieldDestroy>([this] { isDistressed = true; });
    SubscribeToDirectEvent<ActorHealthChange>([this](const ActorEvent& event) { OnHealthChange(event); });
    // The |= matters: a launch with a good shot must not wipe out distress from a broken shield.
    SubscribeToDirectEvent<ActorPostLaunch>([this] { isDistressed |= FailedToFindShot(*actor); });
}

// An actor shown in a menu is never hurt, whatever happens to its health.
void AnimationState_Idle_Glimmet::OnHealthChange(const ActorEvent& event)
{
    if (!IsCombatActor())
        return;
    // The injury is overwritten, since healing can end it, but the hit is kept until used. A
    // change of -5 marks a hit, while +5 leaves the flag as it was.
    isHeavilyInjured = IsHeavilyInjured(*actor);
    isHit |= event.As<FloatPayload>().value < 0;
}

void AnimationState_Idle_Glimmet::OnEnter()
{
    isDistressed = isHit = false;
    beginningAbility = AnimStateID::NONE;
    // Read afresh rather than reset, because health may have changed before this entry.
    isHeavilyInjured = IsCombatActor() && IsHeavilyInjured(*actor);
    timeToFidget = GetRandomFidgetTime();
    AnimationState_Idle::OnEnter();
}

AnimStateID AnimationState_Idle_Glimmet::OnUpdate()
{
    // Rolling comes first, even before an ability about to begin.
    if (CanMove() && IsAtRollingVelocity())
        return AnimStateID::Move;
    if (beginningAbility != AnimStateID::NONE)
        return beginningAbility;
    if (CanMove() && IsWindingUp(*actor))
        return AnimStateID::WindUp;
    if (IsTargeted(*actor))
        return AnimStateID::Targeted;
    if (IsFrozen(*actor))
        return AnimStateID::Frozen;
    if (isDistressed)
        return AnimStateID::Distress;
    if (isHeavilyInjured)
        return AnimStateID::HeavilyInjured;
    // Cleared only when it is reached, so a hit outranked by a check above stays pending until
    // then or until the next entry.
    if (std::exchange(isHit, false))
        return AnimStateID::OnHurt;
    return Time::Now() >= timeToFidget ? AnimStateID::Fidget : AnimStateID::NONE;
}

float AnimationState_Idle_Glimmet::GetRandomFidgetTime()
{
    // The wait is drawn anew on each entry: 6 seconds plus 0 to 18, so a fidget comes due 6 to 24
    // seconds later.
    return Time::Now() + minSecondsBetweenFidgets + Random::Range(0.0f, secondsRangeBetweenFidgets);
}

// The moving states square the threshold and this does not, so it must not be set above 1.
bool AnimationState_Idle_Glimmet::IsAtRollingVelocity() const
{
    // The speed is squared but the threshold is not: a threshold of 0.25 is passed above a speed
    // of 0.5. An actor without a rigidbody never rolls.
    return actorRigidbody && actorRigidbody->Velocity().SqrMagnitude() >
                                 Database::Instance().GetItem<GlimmetCombatSettings>().powerTuning.standModeThreshold;
}

void AnimationState_Idle_Projectile::SubscribeToEvents()
{
    SubscribeToDirectEvent<ActorDeath>([this] { hitOccurred = true; });
}

void AnimationState_Idle_DamageableObject::SubscribeToEvents()
{
    // The payload is ignored, so healing sets the flag too.
    SubscribeToDirectEvent<ActorHealthChange>([this] { wasHit = true; });
}

void AnimationState_Idle_TreasureChest::OnEnter()
{
    AnimationState_Idle_DamageableObject::OnEnter();
    // A chest that has lost any health shows its damaged clip again on every return to idle; at
    // full health no clip is started here.
    if (const auto* health = actor->Data().TryGet<HealthDataComponent>(); health && health->PercentRemaining() < 1)
        PlayAnimClip(AnimTag::HeavilyInjured);
}

} // namespace glimmets
