// States with an intro and a loop, which last for as long as something outside holds the actor in them.
#pragma once

#include "game/fx/animation/AnimationStateBase.h"

namespace glimmets
{

class AnimationState_Targeted : public AnimationStateBase
{
public:
    AnimationState_Targeted() : AnimationStateBase(AnimStateID::Targeted) {}

private:
    void OnEnter() override;
    AnimStateID OnUpdate() override;

    bool playingIntro = false;
};

// Intro, loop, end. Only the loop asks whether to let go.
class HeldState : public AnimationStateBase
{
protected:
    enum class Step
    {
        Intro,
        Looping,
        Ending,
        // The actor has no clips for it, and only waits.
        Error
    };

    HeldState(AnimStateID id, AnimTag introTag, AnimTag loopTag, AnimTag endTag)
        : AnimationStateBase(id), introTag(introTag), loopTag(loopTag), endTag(endTag)
    {
    }

    void OnEnter() override;
    AnimStateID OnUpdate() override;
    virtual bool IsHeld() const = 0;
    void BeginLoop();

private:
    AnimTag introTag;
    AnimTag loopTag;
    AnimTag endTag;
    Step currentStep = Step::Intro;
};

class AnimationState_Frozen : public HeldState
{
public:
    AnimationState_Frozen()
        : HeldState(AnimStateID::Frozen, AnimTag::Frozen, AnimTag::FrozenLooping, AnimTag::FrozenEnd)
    {
    }

private:
    AnimStateID OnUpdate() override { return StateMachine().IsDying() ? AnimStateID::Death : HeldState::OnUpdate(); }
    bool IsHeld() const override;
};

class AnimationState_StarUp : public HeldState
{
public:
    AnimationState_StarUp()
        : HeldState(AnimStateID::StarUp, AnimTag::StarUpIntro, AnimTag::StarUpLooping, AnimTag::StarUpEnd)
    {
    }

private:
    bool IsHeld() const override;
};

class AnimationState_EvoUp : public HeldState
{
public:
    AnimationState_EvoUp()
        : HeldState(AnimStateID::EvoUp, AnimTag::EvoUpIntro, AnimTag::EvoUpLooping, AnimTag::EvoUpEnd)
    {
    }

private:
    void OnEnter() override;
    bool IsHeld() const override;
    // The evolved hero takes over from the old one in mid-loop.
    static bool StartAsEvoTransition();
};

} // namespace glimmets
