#include "game/fx/animation/AnimationStateBase.h"

#include "game/actors/events/ActorEventPayloads.h"

namespace glimmets
{

void AnimationStateBase::Initialize(const Handle<Actor>& owningActor, AnimationStateMachine& machine)
{
    actor = owningActor;
    stateMachine = &machine;
    currentAnimTag = AnimTag::NONE;
    OnInitialize();
}

void AnimationStateBase::Enter()
{
    currentAnimTag = AnimTag::NONE;
    SubscribeToEvents();
    OnEnter();
}

AnimStateID AnimationStateBase::Update()
{
    if (currentAnimTag != AnimTag::NONE && !stateMachine->ClipPlayer().IsAnimClipPlayingByTag(currentAnimTag))
        currentAnimTag = AnimTag::NONE;
    return OnUpdate();
}

void AnimationStateBase::Exit()
{
    UnsubscribeFromEvents();
    OnExit();
    currentAnimTag = AnimTag::NONE;
    if (ShouldFireExitStateEvent())
        ActorEventManager::Instance().FireDirectEvent<ActorEvents::AnimationExitStateEvent>(
            actor, AnimationExitStateEventPayload(id));
}

void AnimationStateBase::Shutdown()
{
    UnsubscribeFromEvents();
    OnShutdown();
}

void AnimationStateBase::Subscribe(Subscription subscription)
{
    if (subscription.isBroadcast)
        ActorEventManager::Instance().SubscribeToBroadcast(subscription.kind, subscription.handler);
    else
        ActorEventManager::Instance().SubscribeToDirectEvent(subscription.kind, actor, subscription.handler);
    subscriptions.push_back(std::move(subscription));
}

void AnimationStateBase::UnsubscribeFromEvents()
{
    for (const Subscription& subscription : std::exchange(subscriptions, {}))
    {
        if (subscription.isBroadcast)
            ActorEventManager::Instance().UnsubscribeFromBroadcast(subscription.kind, subscription.handler);
        else
            ActorEventManager::Instance().UnsubscribeFromDirectEvent(subscription.kind, actor, subscription.handler);
    }
}

bool AnimationStateBase::IsCombatActor() const
{
    return actor->FilterState() == ActorFilterType::Combat || actor->FilterState() == ActorFilterType::LiberationCombat;
}

void AnimationStateBase::PlayAnimClip(AnimTag tag, AnimClipPlayer::Start start)
{
    currentAnimTag = tag;
    stateMachine->ClipPlayer().PlayAnimClip(tag, start);
}

void AnimationStateBase::PlayAnimClipFrom(AnimTag tag, float seconds)
{
    currentAnimTag = tag;
    stateMachine->ClipPlayer().PlayAnimClipFrom(tag, seconds, Crossfade);
}

void AnimationStateBase::PlayAnimClipFromRandomOffset(AnimTag tag)
{
    PlayAnimClipFrom(tag, Random::Range(0.0f, AnimClipPlayer::maxRandomOffset));
}

void AnimationStateBase::BlendAnimClips(AnimTag primaryAnimTag, AnimTag secondaryAnimTag, float primaryBlendWeight)
{
    currentAnimTag = primaryAnimTag;
    stateMachine->ClipPlayer().BlendAnimClips(primaryAnimTag, secondaryAnimTag, primaryBlendWeight);
}

bool AnimationStateBase::IsAnimFinished(AnimTag tag) const
{
    return tag != currentAnimTag || stateMachine->ClipPlayer().IsCurrentClipReadyToCrossfade();
}

} // namespace glimmets
