// Resting. Almost every other state is entered from an idle and returns to it. An idle turns the events it hears into
// flags, and decides on them once a frame.
#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/fx/animation/AnimationStateBase.h"

namespace glimmets
{

class AnimationState_IdleBase : public AnimationStateBase
{
public:
    AnimationState_IdleBase() : AnimationStateBase(AnimStateID::Idle) {}

    // For the substates, under which the idle goes on listening and deciding.
    AnimStateID GetNextIntendedState() { return OnUpdate(); }
    void SubscribeToEventsOverride() { SubscribeToEvents(); }
    void UnsubscribeFromEventsOverride() { UnsubscribeFromEvents(); }

protected:
    AnimStateID OnUpdate() override { return AnimStateID::NONE; }
};

class AnimationState_Idle : public AnimationState_IdleBase
{
protected:
    void OnEnter() override;
};

// The decision that heroes, villains and turrets share.
class AnimationState_Idle_Glimmet : public AnimationState_Idle
{
public:
    static constexpr float minSecondsBetweenFidgets = 6;
    static constexpr float secondsRangeBetweenFidgets = 18;

protected:
    void OnInitialize() override;
    void SubscribeToEvents() override;
    void OnEnter() override;
    AnimStateID OnUpdate() override;

    // A stationary kind neither rolls nor winds up.
    virtual bool CanMove() const { return true; }

    // The triggered-ability state that is about to begin, or NONE.
    AnimStateID beginningAbility = AnimStateID::NONE;

private:
    static float GetRandomFidgetTime();
    bool IsAtRollingVelocity() const;
    void OnHealthChange(const ActorEvent& event);

    Handle<Rigidbody> actorRigidbody;
    bool isDistressed = false;
    bool isHeavilyInjured = false;
    bool isHit = false;
    float timeToFidget = 0;
};

class AnimationState_Idle_Projectile : public AnimationState_IdleBase
{
private:
    void SubscribeToEvents() override;
    void OnEnter() override { hitOccurred = false; }
    AnimStateID OnUpdate() override { return hitOccurred ? AnimStateID::ProjectileHit : AnimStateID::NONE; }

    bool hitOccurred = false;
};

// Flinches at any change of health.
class AnimationState_Idle_DamageableObject : public AnimationState_IdleBase
{
protected:
    void SubscribeToEvents() override;
    void OnEnter() override { wasHit = false; }
    AnimStateID OnUpdate() override { return wasHit ? AnimStateID::GetHit : AnimStateID::NONE; }

private:
    bool wasHit = false;
};

class AnimationState_Idle_TreasureChest : public AnimationState_Idle_DamageableObject
{
private:
    void OnEnter() override;
};

} // namespace glimmets
