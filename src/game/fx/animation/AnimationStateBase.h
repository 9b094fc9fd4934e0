// One state of an actor's animation. It lives as long as its machine, is initialised at every spawn, and hears the
// events it subscribes to only while it is current.
#pragma once

#include "game/actors/core/Actor.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/fx/animation/AnimationStateMachine.h"

namespace glimmets
{

class AnimationStateBase : public Tracked
{
public:
    explicit AnimationStateBase(AnimStateID id) : id(id) {}

    AnimStateID ID() const { return id; }

    void Initialize(const Handle<Actor>& owningActor, AnimationStateMachine& machine);
    void Enter();
    // Answers the next state, or NONE to stay.
    AnimStateID Update();
    void Exit();
    void Shutdown();

protected:
    using enum AnimClipPlayer::Start;

    virtual bool ShouldFireExitStateEvent() const { return false; }
    virtual void OnInitialize() {}
    virtual void OnShutdown() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void SubscribeToEvents() {}
    // Drops everything that was subscribed through the two calls below.
    virtual void UnsubscribeFromEvents();
    virtual AnimStateID OnUpdate() = 0;

    // At this state's own actor.
    template <class Kind, class Handler>
    void SubscribeToDirectEvent(Handler handler)
    {
        Subscribe({ActorEventKind::Of<Kind>(), {this, std::move(handler)}, false});
    }
    template <class Kind, class Handler>
    void SubscribeToBroadcast(Handler handler)
    {
        Subscribe({ActorEventKind::Of<Kind>(), {this, std::move(handler)}, true});
    }

    AnimationStateMachine& StateMachine() const { return *stateMachine; }
    // False for actors shown in menus, which lack most of what a fighter has.
    bool IsCombatActor() const;

    void PlayAnimClip(AnimTag tag, AnimClipPlayer::Start start = Crossfade);
    void PlayAnimClipFrom(AnimTag tag, float seconds);
    // Keeps a group of actors from moving in step.
    void PlayAnimClipFromRandomOffset(AnimTag tag);
    void BlendAnimClips(AnimTag primaryAnimTag, AnimTag secondaryAnimTag, float primaryBlendWeight);
    void StopAllAnimClips() { stateMachine->ClipPlayer().StopAllAnimClips(); }
    bool CanPlayAnimClip(AnimTag tag) const { return stateMachine->ClipPlayer().CanPlayAnimClip(tag); }
    // Also true of any tag but the one that this state played last.
    bool IsAnimFinished(AnimTag tag) const;
    AnimStateID WhenFinished(AnimTag tag, AnimStateID next) const
    {
        return IsAnimFinished(tag) ? next : AnimStateID::NONE;
    }

    Handle<Actor> actor;

private:
    struct Subscription
    {
        ActorEventKind kind;
        ActorDelegate handler;
        bool isBroadcast;
    };

    void Subscribe(Subscription subscription);

    AnimStateID id;
    Handle<AnimationStateMachine> stateMachine;
    AnimTag currentAnimTag = AnimTag::NONE;
    std::vector<Subscription> subscriptions;
};

} // namespace glimmets
