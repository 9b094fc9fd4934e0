// The tweeners of colour, alpha, position, scale and rotation, and the spring that eases an object to a place.
#pragma once

#include "engine/widgets/tween/Tweener.h"

namespace engine
{

template <class Self, class T>
class ValueTween : public Tweener
{
public:
    static void Describe(Type<Self>& type)
    {
        type.OptionalField("from", &Self::from);
        type.OptionalField("to", &Self::to);
    }

    /// Takes the object from its present value to `target`, with the tweener it has or a new one.
    static Handle<Self> Begin(SceneObject& object, float seconds, T target)
    {
        Handle<Self> tween = object.GetOrAddComponent<Self>();
        tween->from = tween->Value();
        tween->to = target;
        tween->Restart(seconds);
        return tween;
    }

    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;

    T from{};
    T to{};

protected:
    void Apply(float eased) override { SetValue(eased == 1 ? to : from + (to - from) * eased); }
};

/// Colours the object's widget, or else its renderer's material.
class ColorTween : public ValueTween<ColorTween, Color>
{
public:
    Color Value() const override;
    void SetValue(Color value) override;
};

/// Fades the object's panel, or else its widget.
class AlphaTween : public ValueTween<AlphaTween, float>
{
public:
    float Value() const override;
    void SetValue(float value) override;
};

class PositionTween : public ValueTween<PositionTween, Vector3>
{
public:
    Vector3 Value() const override;
    void SetValue(Vector3 value) override;
};

class ScaleTween : public ValueTween<ScaleTween, Vector3>
{
public:
    Vector3 Value() const override;
    void SetValue(Vector3 value) override;
};

/// In degrees, so that it can make whole turns.
class RotationTween : public ValueTween<RotationTween, Vector3>
{
public:
    Vector3 Value() const override;
    void SetValue(Vector3 value) override;
};

/// The part of the remaining way that a spring covers in `deltaTime`.
float SpringStep(float strength, float deltaTime);

class PositionSpring : public Component
{
public:
    static Handle<PositionSpring> Begin(SceneObject& object, Vector3 localTarget, float strength);

    Vector3 target;
    float strength = 10;

protected:
    void Update() override;
};

} // namespace engine
