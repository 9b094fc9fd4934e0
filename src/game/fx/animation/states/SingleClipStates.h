// The states that play one clip and then move on, and those that only rest.
#pragma once

#include "game/fx/animation/AnimationStateBase.h"

namespace glimmets
{

// Entering and updating both ask Clip(), so a subclass that overrides it changes the clip that is
// played and the one that is waited for together. The answer must stay the same between the two,
// or the wait would be for a clip that was not started.
class SingleClipState : public AnimationStateBase
{
public:
    // Designated initializers have to follow the order of declaration, so moving a field here
    // breaks the constructors below that name them.
    struct Setup
    {
        AnimStateID id;
        AnimTag clip;
        // Where to go once the clip has finished. States that leave this out return to rest.
        AnimStateID next = AnimStateID::Idle;
        AnimClipPlayer::Start start = Crossfade;
        // Handed on through ShouldFireExitStateEvent, and off unless a state asks for it.
        bool announcesExit = false;
    };

    explicit SingleClipState(Setup setup) : AnimationStateBase(setup.id), setup(setup) {}

protected:
    bool ShouldFireExitStateEvent() const override { return setup.announcesExit; }
    void OnEnter() override { PlayAnimClip(Clip(), setup.start); }
    AnimStateID OnUpdate() override { return WhenFinished(Clip(), setup.next); }
    virtual AnimTag Clip() const { return setup.clip; }

private:
    Setup setup;
};

// Plays nothing, and lasts until the actor is discarded.
class FinalState : public AnimationStateBase
{
protected:
    using AnimationStateBase::AnimationStateBase;
    // NONE asks for no change, so leaving such a state has to be brought about from elsewhere.
    AnimStateID OnUpdate() override { return AnimStateID::NONE; }
};

// Cuts to its clip instead of blending, as a new actor has no earlier pose worth blending from.
struct AnimationState_Spawn : SingleClipState
{
    AnimationState_Spawn() : SingleClipState({.id = AnimStateID::Spawn, .clip = AnimTag::Spawn, .start = Cut}) {}
};

// Goes straight from its spawn clip to Death and skips Idle altogether.
struct AnimationState_Spawn_AnimationRelay : SingleClipState
{
    AnimationState_Spawn_AnimationRelay()
        : SingleClipState({.id = AnimStateID::Spawn,
                           .clip = AnimTag::Spawn,
                           .next = AnimStateID::Death,
                           .start = Cut,
                           .announcesExit = true})
    {
    }
};

struct AnimationState_MachineSummonSpawn : SingleClipState
{
    AnimationState_MachineSummonSpawn()
        : SingleClipState({.id = AnimStateID::MachineSummonSpawn, .clip = AnimTag::MachineSummonSpawn})
    {
    }
};

struct AnimationState_Attack : SingleClipState
{
    AnimationState_Attack() : SingleClipState({.id = AnimStateID::Attack, .clip = AnimTag::Attack}) {}
};

struct AnimationState_Distress : SingleClipState
{
    AnimationState_Distress() : SingleClipState({.id = AnimStateID::Distress, .clip = AnimTag::Distress}) {}
};

struct AnimationState_GetHit : SingleClipState
{
    // The flag governs how this clip starts: true blends it in and false cuts to it. The next
    // state is Idle either way.
    explicit AnimationState_GetHit(bool crossfadeToIdle = true)
        : SingleClipState(
              {.id = AnimStateID::GetHit, .clip = AnimTag::GetHit, .start = crossfadeToIdle ? Crossfade : Cut})
    {
    }
};

struct AnimationState_ProjectileHit : SingleClipState
{
    AnimationState_ProjectileHit()
        : SingleClipState({.id = AnimStateID::ProjectileHit, .clip = AnimTag::ProjectileHit, .announcesExit = true})
    {
    }
};

struct AnimationState_Death : SingleClipState
{
    // Leads to DeadIdle, which has no next state of its own, so a finished death does not fall
    // back to Idle.
    AnimationState_Death()
        : SingleClipState(
              {.id = AnimStateID::Death, .clip = AnimTag::Death, .next = AnimStateID::DeadIdle, .announcesExit = true})
    {
    }
};

struct AnimationState_DeadIdle : FinalState
{
    AnimationState_DeadIdle() : FinalState(AnimStateID::DeadIdle) {}
};

// Takes the Death id without playing a clip, and unlike DeadIdle asks for the exit event.
class AnimationState_Death_AnimationRelay : public FinalState
{
public:
    AnimationState_Death_AnimationRelay() : FinalState(AnimStateID::Death) {}

private:
    bool ShouldFireExitStateEvent() const override { return true; }
};

class AnimationState_Victory : public FinalState
{
public:
    AnimationState_Victory() : FinalState(AnimStateID::Victory) {}

private:
    // Actors that enter together would move in step if they all began at the clip's first frame.
    void OnEnter() override { PlayAnimClipFromRandomOffset(AnimTag::Victory); }
};

} // namespace glimmets
