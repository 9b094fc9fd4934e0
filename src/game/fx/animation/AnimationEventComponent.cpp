/*
 * Plays clips when named events arrive and sends events out at set times within those clips. Awake
 * registers the input events and pairs each entry with a clip; a received event then marks its
 * entry, and once the entry's requirements are met its clip is played after the start delay.
 * Callbacks placed in the clips count passes and send the output events.
 */
#include "game/fx/animation/AnimationEventComponent.h"

namespace glimmets
{

REGISTER_TYPE(AnimationEventComponent, Component);

void AnimationEventComponent::Describe(Type<AnimationEventComponent>& type)
{
    type.Field("awakeOnEvent", &AnimationEventComponent::awakeOnEvent);
    type.Field("eventData", &AnimationEventComponent::eventData);
}

void AnimationEventComponent::Awake()
{
    animationComponent = GetComponentInChildren<Animation>();
    if (animationComponent)
        for (AnimationEventData& entry : eventData)
        {
            entry.Initialize();
            for (AnimationInputEvent& input : entry.inputEvents)
                EventManager::RegisterToEvent(input.FullEventName(), {this, &AnimationEventComponent::ReceiveEvent});
        }
    const bool hasSequence = animationComponent && PairEntriesWithClips();
    // From here on awakeOnEvent also implies that at least one entry has a clip.
    awakeOnEvent = awakeOnEvent && hasSequence;
    // The object is switched off either to wait for its event or because it has nothing to play.
    if (awakeOnEvent || !hasSequence)
        GetObject().SetActive(false);
}

void AnimationEventComponent::OnDestroy()
{
    // Names the same events, object and method as the registration in Awake.
    for (AnimationEventData& entry : eventData)
        for (AnimationInputEvent& input : entry.inputEvents)
            EventManager::UnregisterFromEvent(input.FullEventName(), {this, &AnimationEventComponent::ReceiveEvent});
}

bool AnimationEventComponent::PairEntriesWithClips()
{
    auto& states = animationComponent->States();
    // Pairing is by position, and the shorter list sets the limit: three states and two entries
    // make two pairs, and the third state gets no events.
    const size_t pairs = std::min(states.size(), eventData.size());
    for (size_t i = 0; i < pairs; ++i)
    {
        eventData[i].animationName = states[i].Name();
        for (AnimationOutputEvent& output : eventData[i].outputEvents)
        {
            ClipEvent event;
            // A negative time stands for the end of the clip: -1 on a clip of 1.5 s fires at 1.5
            // s.
            event.time = output.time < 0 ? states[i].Length() : output.time;
            // The callback holds a reference into eventData, so the lists must not be resized or
            // reordered after this.
            event.callback = {this, [this, &output] { PendOutgoingEvent(output); }};
            states[i].AddEvent(std::move(event));
        }
    }
    return pairs > 0;
}

void AnimationEventComponent::ReceiveEvent(const std::string& eventName, const EventArgs*)
{
    for (AnimationEventData& entry : eventData)
    {
        if (!entry.UsesEvent(eventName))
            continue;
        entry.NoticeEvent(eventName);
        // The event is noted first, so an entry that needs several events keeps what has arrived
        // and waits for the rest.
        if (!entry.CheckRequirements())
            continue;
        pendingAnimData = &entry;
        Invoke("InitiateAnimationSequence", entry.startDelay,
               {this, &AnimationEventComponent::InitiateAnimationSequence});
    }
}

void AnimationEventComponent::InitiateAnimationSequence()
{
    // Taking the entry also clears it, so a further call with nothing pending plays nothing.
    const AnimationEventData* entry = std::exchange(pendingAnimData, nullptr);
    // Awake left the object switched off in this case, so it is switched on before its clip is
    // played.
    if (awakeOnEvent)
        GetObject().SetActive(true);
    if (entry)
        ExecuteAnimation(*entry);
}

void AnimationEventComponent::ExecuteAnimation(const AnimationEventData& animData)
{
    animationComponent->Play(animData.animationName);
}

void AnimationEventComponent::PendOutgoingEvent(AnimationOutputEvent& outputEvent)
{
    // With three required loops the first two passes only count, and the third resets the counter
    // and sends. A value of 0 or 1 sends on every pass.
    if (++outputEvent.currentLoopIndex < outputEvent.requiredLoops)
        return;
    outputEvent.currentLoopIndex = 0;
    SendEvent(outputEvent);
}

void AnimationEventComponent::SendEvent(const AnimationOutputEvent& outputEvent)
{
    const std::string name = GetAnimationEventName(outputEvent.eventName);
    // Sent under two names, first with the sender's prefix and then without, so listeners can
    // follow this one object or any sender.
    EventManager::NotifyEvent(SenderPrefix(GetObject()) + name);
    EventManager::NotifyEvent(name);
}

} // namespace glimmets
