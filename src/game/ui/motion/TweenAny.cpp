/*
 * Each frame turns the elapsed time into eased progress and hands it to all outputs, then destroys
 * the component once the duration is over. Tween has to come before AddTween, because it clears
 * the outputs.
 */
#include "game/ui/motion/TweenAny.h"

#include <cmath>

namespace glimmets
{

namespace
{
// Four parabolas of equal steepness, which meet at 1. For x = 0.5 the second gives 7.5625 *
// 0.045454² + 0.75, about 0.766.
float Bounce(float x)
{
    const auto arc = [x](float centre, float height) { return 7.5625f * (x - centre) * (x - centre) + height; };
    if (x < 0.363636f)
        return arc(0, 0);
    if (x < 0.727272f)
        return arc(0.545454f, 0.75f);
    return x < 0.90909f ? arc(0.818181f, 0.9375f) : arc(0.9545454f, 0.984375f);
}
} // namespace

REGISTER_TYPE(TweenAny, Component);

TweenAny& TweenAny::Tween(SceneObject& object, float duration, Method method)
{
    TweenAny& tween = *object.GetOrAddComponent<TweenAny>();
    tween.duration = duration;
    tween.tweenMethod = method;
    tween.currTime = 0;
    tween.tweenOutputs.clear();
    return tween;
}

TweenAny& TweenAny::AddTween(std::unique_ptr<TweenBase> tween)
{
    // Applies the start value at once, so the object doesn't show its old state until the next
    // Update.
    tweenOutputs.emplace_back(std::move(tween))->Update(0);
    return *this;
}

float TweenAny::Ease(Method method, float fraction)
{
    const float x = Math::Clamp01(fraction);
    switch (method)
    {
    case Method::Linear:
        break;
    case Method::EaseIn:
        return 1 - std::sin((1 - x) * Math::pi / 2);
    case Method::EaseOut:
        return std::sin(x * Math::pi / 2);
    case Method::EaseInOut:
        return x - std::sin(2 * Math::pi * x) / (2 * Math::pi);
    case Method::BounceIn:
        return Bounce(x);
    case Method::BounceOut:
        return 1 - Bounce(1 - x);
    }
    return x;
}

void TweenAny::Update()
{
    currTime += Time::DeltaTime();
    const bool finished = currTime >= duration;
    // The last step passes exactly 1, free of rounding, and a zero duration is never divided by.
    for (const auto& output : tweenOutputs)
        output->Update(finished ? 1 : Ease(tweenMethod, currTime / duration));
    if (finished)
        Destroy(this);
}

} // namespace glimmets
