// One duration and one easing curve that drive any number of outputs, and remove themselves when done.
#pragma once

#include "engine/render/Material.h"
#include "engine/widgets/Widget.h"
#include "game/Prelude.h"

namespace glimmets
{

// One value on its way from start to end. It knows nothing of time or easing; a subclass only
// decides where the value is written.
class TweenBase
{
public:
    TweenBase(float start, float end) : start(start), end(end) {}
    virtual ~TweenBase() = default;

    // Expects progress that is already eased: 0 gives start and 1 gives end. From 10 to 20, a
    // progress of 0.25 applies 12.5.
    void Update(float progress) { Apply(Math::LerpUnclamped(start, end, progress)); }

private:
    virtual void Apply(float value) = 0;

    float start;
    float end;
};

class TweenMaterialFloat : public TweenBase
{
public:
    TweenMaterialFloat(Material& material, std::string name, float start, float end)
        : TweenBase(start, end), mat(material), name(std::move(name))
    {
    }

private:
    void Apply(float value) override { mat->SetFloat(name, value); }

    Handle<Material> mat;
    std::string name;
};

/// Turns about the view axis, in degrees.
class TweenTransformRotation : public TweenBase
{
public:
    TweenTransformRotation(Transform& transform, float start, float end) : TweenBase(start, end), tform(transform) {}

private:
    // Repeat wraps the angle into one turn, so a tween from 0 to 720 spins twice and a value of
    // 450 is set as 90.
    void Apply(float value) override { tform->SetLocalRotation(Quaternion::Euler({0, 0, Math::Repeat(value, 360)})); }

    Handle<Transform> tform;
};

class TweenTransformScale : public TweenBase
{
public:
    TweenTransformScale(Transform& transform, float start, float end) : TweenBase(start, end), tform(transform) {}

private:
    // The same factor on all three axes.
    void Apply(float value) override { tform->SetLocalScale(Vector3::one * value); }

    Handle<Transform> tform;
};

class TweenWidgetAlpha : public TweenBase
{
public:
    TweenWidgetAlpha(Widget& widget, float start, float end) : TweenBase(start, end), widget(widget) {}

private:
    void Apply(float value) override { widget->SetAlpha(value); }

    Handle<Widget> widget;
};

// An object has one of these at a time, since Tween reuses the component it finds.
class TweenAny : public Component
{
public:
    enum class Method
    {
        Linear,
        // Starts slowly and is fastest at the end; halfway through the time it has covered about
        // 0.29.
        EaseIn,
        // The mirror image: fastest at the start, about 0.71 halfway.
        EaseOut,
        // Slow at both ends and fastest in the middle.
        EaseInOut,
        /// Bounces at the end of the motion.
        BounceIn,
        // Bounces at the start of the motion.
        BounceOut
    };

    /// Starts over with no outputs if the object is already tweening.
    static TweenAny& Tween(SceneObject& object, float duration, Method method);
    // Clamps the fraction to 0..1 first, so time beyond the duration can't overshoot.
    static float Ease(Method method, float fraction);

    TweenAny& AddTween(std::unique_ptr<TweenBase> tween);

private:
    void Update() override;

    float duration = 0;
    Method tweenMethod = Method::Linear;
    // Summed from Time::DeltaTime, not from the unscaled time that TransitionHandler counts.
    float currTime = 0;
    std::vector<std::unique_ptr<TweenBase>> tweenOutputs;
};

} // namespace glimmets
