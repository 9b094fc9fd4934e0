// Small reactions of a resting actor. The idle goes on deciding underneath, so anything more urgent interrupts them.
#pragma once

#include "game/fx/animation/states/IdleStates.h"

namespace glimmets
{

// Drives a reaction from two sides: the idle it refers to, which can cut it short, and its own
// GetNextState, which ends it. A new reaction needs only an id and a clip, unless it should last
// for something other than its clip.
class AnimationState_IdleSubstateBase : public AnimationStateBase
{
protected:
    // The id matters beyond naming the state: OnUpdate compares the idle's answer with it, so an
    // idle that goes on asking for this same reaction does not interrupt it.
    AnimationState_IdleSubstateBase(AnimationState_IdleBase& idleBase, AnimStateID id, AnimTag animTag)
        : AnimationStateBase(id), idleBase(idleBase), animTag(animTag)
    {
    }

    // Asked while the idle wants nothing else.
    virtual AnimStateID GetNextState(AnimStateID nextIntendedState);

private:
    // The idle's subscriptions are made again for the reaction, because OnUpdate relies on the
    // idle's answer, and events that arrive meanwhile may change it.
    void SubscribeToEvents() override { idleBase.SubscribeToEventsOverride(); }
    void UnsubscribeFromEvents() override { idleBase.UnsubscribeFromEventsOverride(); }
    void OnEnter() override { PlayAnimClip(animTag); }
    AnimStateID OnUpdate() override;

    // Held by reference and not owned, so the idle has to outlive this state.
    AnimationState_IdleBase& idleBase;
    // Played on entry and waited for by the default GetNextState, which keeps the two in step.
    AnimTag animTag;
};

struct AnimationState_Fidget : AnimationState_IdleSubstateBase
{
    explicit AnimationState_Fidget(AnimationState_IdleBase& idle)
        : AnimationState_IdleSubstateBase(idle, AnimStateID::Fidget, AnimTag::Fidget)
    {
    }
};

struct AnimationState_CelebrateDeath : AnimationState_IdleSubstateBase
{
    explicit AnimationState_CelebrateDeath(AnimationState_IdleBase& idle)
        : AnimationState_IdleSubstateBase(idle, AnimStateID::CelebrateDeath, AnimTag::CelebrateDeath)
    {
    }
};

struct AnimationState_MournDeath : AnimationState_IdleSubstateBase
{
    explicit AnimationState_MournDeath(AnimationState_IdleBase& idle)
        : AnimationState_IdleSubstateBase(idle, AnimStateID::MournDeath, AnimTag::MournDeath)
    {
    }
};

// Starts again at each further hit.
class AnimationState_OnHurt : public AnimationState_IdleSubstateBase
{
public:
    explicit AnimationState_OnHurt(AnimationState_IdleBase& idle)
        : AnimationState_IdleSubstateBase(idle, AnimStateID::OnHurt, AnimTag::OnHurt)
    {
    }

private:
    AnimStateID GetNextState(AnimStateID nextIntendedState) override;
};

// Lasts as long as the injury does.
class AnimationState_HeavilyInjured : public AnimationState_IdleSubstateBase
{
public:
    explicit AnimationState_HeavilyInjured(AnimationState_IdleBase& idle)
        : AnimationState_IdleSubstateBase(idle, AnimStateID::HeavilyInjured, AnimTag::HeavilyInjured)
    {
    }

private:
    AnimStateID GetNextState(AnimStateID nextIntendedState) override;
};

} // namespace glimmets
