#include "game/fx/animation/AnimationEventData.h"

#include "engine/core/Strings.h"
#include "game/fx/animation/AnimationEventComponent.h"

namespace glimmets
{

std::string GetAnimationEventName(EAnimationEvent eventName)
{
    return fmt::format("AnimationEvent.{}", EnumName(eventName));
}

std::string SenderPrefix(const SceneObject& sender)
{
    return fmt::format("{}.{}.", sender.Name(), sender.InstanceId());
}

void AnimationInputEvent::Describe(Type<AnimationInputEvent>& type)
{
    type.OptionalField("sender", &AnimationInputEvent::sender);
    type.OptionalField("eventSender", &AnimationInputEvent::eventSender);
    type.Field("eventName", &AnimationInputEvent::eventName);
    type.Field("customEventOverride", &AnimationInputEvent::customEventOverride);
}

const std::string& AnimationInputEvent::FullEventName()
{
    if (!fullEventName.empty())
        return fullEventName;
    if (!customEventOverride.empty())
        fullEventName = (eventSender ? SenderPrefix(*eventSender) : "") + customEventOverride;
    else
        fullEventName = (sender ? SenderPrefix(sender->GetObject()) : "") + GetAnimationEventName(eventName);
    return fullEventName = Strings::ToLower(fullEventName);
}

void AnimationOutputEvent::Describe(Type<AnimationOutputEvent>& type)
{
    type.Field("eventName", &AnimationOutputEvent::eventName);
    type.Field("time", &AnimationOutputEvent::time);
    type.Field("requiredLoops", &AnimationOutputEvent::requiredLoops);
}

void AnimationEventData::Describe(Type<AnimationEventData>& type)
{
    type.Field("startDelay", &AnimationEventData::startDelay);
    type.Field("inputEvents", &AnimationEventData::inputEvents);
    type.Field("outputEvents", &AnimationEventData::outputEvents);
}

void AnimationEventData::Initialize()
{
    for (AnimationInputEvent& input : inputEvents)
        requirements[input.FullEventName()] = false;
}

bool AnimationEventData::CheckRequirements() const
{
    return std::ranges::all_of(requirements, [](const auto& requirement) { return requirement.second; });
}

} // namespace glimmets
