// The road of a triggered ability: the close-up or a vanishing, a reappearance where it is used, and its own clips.
// The ability moves the actor, and begins its effect, when it hears these states end.
#pragma once

#include "game/fx/animation/AnimationStateBase.h"

namespace glimmets
{

// A state whose clips go by the selected slot, and which announces its exit.
class AnimationState_TriggeredAbilityBase : public AnimationStateBase
{
protected:
    using AnimationStateBase::AnimationStateBase;

    bool ShouldFireExitStateEvent() const override { return true; }
    AnimTag TagOfSlot(AnimTag primary, AnimTag secondary) const;
    AnimTag TriggeredAbilityTag() const;
    AnimTag TriggeredAbilityOutroTag() const;
};

class AnimationState_GlamourShot : public AnimationState_TriggeredAbilityBase
{
public:
    AnimationState_GlamourShot() : AnimationState_TriggeredAbilityBase(AnimStateID::GlamourShot) {}

private:
    void OnEnter() override;
    AnimStateID OnUpdate() override;

    AnimTag glamourShotTag = AnimTag::NONE;
};

class AnimationState_RelocateOut : public AnimationState_TriggeredAbilityBase
{
public:
    AnimationState_RelocateOut() : AnimationState_TriggeredAbilityBase(AnimStateID::RelocateOut) {}

private:
    void OnEnter() override;
    AnimStateID OnUpdate() override;
    AnimTag RelocateOutTag() const { return TagOfSlot(AnimTag::TA1RelocateOut, AnimTag::TA2RelocateOut); }

    bool isHidden = false;
    float waitDuration = 0;
    float waitTimer = 0;
};

class AnimationState_RelocateIn : public AnimationState_TriggeredAbilityBase
{
public:
    AnimationState_RelocateIn() : AnimationState_TriggeredAbilityBase(AnimStateID::RelocateIn) {}

private:
    void OnEnter() override;
    AnimStateID OnUpdate() override;
    AnimTag RelocateInTag() const { return TagOfSlot(AnimTag::TA1RelocateIn, AnimTag::TA2RelocateIn); }
};

// Most abilities are a single clip.
class AnimationState_TriggeredAbility : public AnimationState_TriggeredAbilityBase
{
public:
    explicit AnimationState_TriggeredAbility(AnimStateID id) : AnimationState_TriggeredAbilityBase(id) {}

protected:
    void OnEnter() override { PlayAnimClip(TriggeredAbilityTag(), Cut); }
    AnimStateID OnUpdate() override { return WhenFinished(TriggeredAbilityTag(), AnimStateID::Idle); }
};

// Waits for her bomb to hit, however long that takes.
class AnimationState_TriggeredAbility_Zivid : public AnimationState_TriggeredAbility
{
public:
    using AnimationState_TriggeredAbility::AnimationState_TriggeredAbility;

private:
    void SubscribeToEvents() override;
    void OnEnter() override;
    AnimStateID OnUpdate() override;

    bool hasBombHit = false;
    bool hasAnimationSwitched = false;
};

// One clip for each stomp.
class AnimationState_PrimaryTriggeredAbility_Vizaru : public AnimationState_TriggeredAbilityBase
{
public:
    AnimationState_PrimaryTriggeredAbility_Vizaru()
        : AnimationState_TriggeredAbilityBase(AnimStateID::PrimaryTriggeredAbility)
    {
    }

private:
    void OnEnter() override;
    AnimStateID OnUpdate() override;
    bool HasStompsLeft() const;

    bool isStomping = false;
};

// Disappears, and stays away until the ability has done its work.
class AnimationState_PrimaryTriggeredAbility_Zadezozi : public AnimationStateBase
{
public:
    AnimationState_PrimaryTriggeredAbility_Zadezozi() : AnimationStateBase(AnimStateID::PrimaryTriggeredAbility) {}

private:
    enum class State
    {
        Intro,
        Disappearing,
        Hidden,
        Outro
    };

    void OnEnter() override { Begin(State::Intro, AnimTag::PrimaryTriggeredAbilityIntro); }
    AnimStateID OnUpdate() override;
    bool IsDoneHiding() const;
    void Begin(State next, AnimTag clip);

    State state = State::Intro;
};

} // namespace glimmets
