/*
 * Moves a linear factor between 0 and 1 and passes its eased form to Apply in the derived class.
 * Update waits out the delay, steps the factor, wraps or turns it at an end as the style asks, and
 * shows it through Sample.
 */
#include "engine/widgets/tween/Tweener.h"

#include "engine/core/Time.h"

namespace engine
{
namespace
{
float Ease(Tweener::Method method, float x)
{
    constexpr float Swing = 1.9f;
    switch (method)
    {
    case Tweener::Method::EaseIn:
        return 1 - std::cos(x * Math::pi / 2);
    case Tweener::Method::EaseOut:
        return std::sin(x * Math::pi / 2);
    case Tweener::Method::EaseInOut:
        return (1 - std::cos(x * Math::pi)) / 2;
    case Tweener::Method::Overshoot:
        // Starts at 0 and ends at 1, but is already at 1.1125 for x = 0.5.
        return 1 + (x - 1) * (x - 1) * ((Swing + 1) * (x - 1) + Swing);
    default:
        return x;
    }
}
} // namespace

void Tweener::Describe(Type<Tweener>& type)
{
    type.Base<Component>();
    type.Field("method", &Tweener::method);
    type.Field("style", &Tweener::style);
    type.Field("duration", &Tweener::duration);
    type.Field("delay", &Tweener::delay);
    type.Field("ignoreTimeScale", &Tweener::ignoreTimeScale);
    type.Field("replays", &Tweener::replays);
    type.Field("onFinished", &Tweener::onFinished);
    type.Method("PlayForward", &Tweener::PlayForward);
    type.Method("PlayReverse", &Tweener::PlayReverse);
}

void Tweener::Play(bool forward)
{
    // The factor is kept, so reversing at 0.3 runs back from there in 0.3 of the duration.
    SetEnabled(true);
    forwards = forward;
    resting = false;
}

void Tweener::ResetToBeginning()
{
    waited = 0;
    factor = forwards ? 0 : 1;
    Sample(factor);
}

void Tweener::Sample(float progress)
{
    Apply(progress <= 0 ? 0 : progress >= 1 ? 1 : Ease(method, progress));
}

void Tweener::Restart(float seconds)
{
    duration = seconds;
    style = Style::Once;
    // Cleared before Play enables the tweener, so that OnEnable does not start a replay.
    replays = false;
    factor = waited = 0;
    Play(true);
    if (seconds > 0)
        return;
    factor = 1;
    Sample(factor);
    SetEnabled(false);
}

void Tweener::OnEnable()
{
    if (!replays)
        return;
    forwards = true;
    resting = false;
    ResetToBeginning();
}

void Tweener::Update()
{
    const float elapsed = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    waited += elapsed;
    if (resting || waited < delay)
        return;
    factor += (forwards ? 1.0f : -1.0f) * (duration > 0 ? elapsed / duration : 1);
    const bool isAtEnd = forwards ? factor >= 1 : factor <= 0;
    // Wrapping keeps the excess: 1.2 goes on at 0.2, and backwards -0.2 at 0.8.
    if (isAtEnd && style == Style::Loop)
        factor = Math::Repeat(factor, 1);
    else if (isAtEnd && style == Style::PingPong)
        forwards = !forwards;
    factor = Math::Clamp01(factor);
    Sample(factor);
    if (isAtEnd && style == Style::Once)
        Finish();
}

void Tweener::Finish()
{
    // One that replays stays enabled, or it would not hear of the next activation.
    resting = replays;
    waited = 0;
    SetEnabled(replays);
    // Comes last, so that a callback can play the tweener again without being undone here.
    onFinished.Execute(*this);
}

} // namespace engine
