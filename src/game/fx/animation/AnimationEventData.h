#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class AnimationEventComponent;

// The moments that interface animations announce. The names are part of the notifications' names.
enum class EAnimationEvent
{
    NOT_AN_EVENT,
    Start,
    End,
    Evolve,
    GummyEaten,
    GummyAllEaten,
    MeterFill_Begin,
    MeterFill_End,
    MeterFill_Max,
    MeterFill_Zero,
    Revive_DropperStartMove,
    Revive_DropperReachedHero,
    Revive_HeroRevived,
    Revive_DropperDone,
    awardCoinRed,
    awardCoinGold,
    awardCoinDaily
};
ENUM_NAMES(EAnimationEvent, NOT_AN_EVENT, Start, End, Evolve, GummyEaten, GummyAllEaten, MeterFill_Begin, MeterFill_End,
           MeterFill_Max, MeterFill_Zero, Revive_DropperStartMove, Revive_DropperReachedHero, Revive_HeroRevived,
           Revive_DropperDone, awardCoinRed, awardCoinGold, awardCoinDaily)

std::string GetAnimationEventName(EAnimationEvent eventName);
// What stands before a notification's name when it is meant for those who listen to this one object.
std::string SenderPrefix(const SceneObject& sender);

// A notification that a sequence waits for: a moment, or any name, from one sender or from anyone.
struct AnimationInputEvent
{
    static void Describe(Type<AnimationInputEvent>& type);

    // In lower case; worked out once.
    const std::string& FullEventName();

    // The sender of a moment.
    Handle<AnimationEventComponent> sender;
    // The sender of a custom event.
    Handle<SceneObject> eventSender;
    EAnimationEvent eventName = EAnimationEvent::NOT_AN_EVENT;
    std::string customEventOverride;

private:
    std::string fullEventName;
};

// A moment that a sequence's clip announces.
struct AnimationOutputEvent
{
    static void Describe(Type<AnimationOutputEvent>& type);

    EAnimationEvent eventName = EAnimationEvent::NOT_AN_EVENT;
    // Seconds into the clip; negative for its end.
    float time = -1;
    int requiredLoops = 1;
    int currentLoopIndex = 0;
};

// One sequence: the notifications that start a clip, and the moments that the clip announces.
struct AnimationEventData
{
    static void Describe(Type<AnimationEventData>& type);

    void Initialize();
    bool UsesEvent(const std::string& name) const { return requirements.contains(name); }
    void NoticeEvent(const std::string& name) { requirements[name] = true; }
    bool CheckRequirements() const;

    float startDelay = 0;
    std::vector<AnimationInputEvent> inputEvents;
    std::vector<AnimationOutputEvent> outputEvents;
    std::string animationName;

private:
    std::map<std::string, bool> requirements;
};

} // namespace glimmets
