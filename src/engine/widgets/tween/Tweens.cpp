/*
 * Connects the tweeners to what they animate: Value reads the state from which ValueTween::Begin
 * starts, and SetValue writes what Apply has blended. Colour and alpha look for their component in
 * the same order in both, so they read back what they write. The spring has no duration and closes
 * in on its target until it is near enough to snap.
 */
#include "engine/widgets/tween/Tweens.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace engine
{
REGISTER_TYPE(ColorTween, Tweener);
REGISTER_TYPE(AlphaTween, Tweener);
REGISTER_TYPE(PositionTween, Tweener);
REGISTER_TYPE(ScaleTween, Tweener);
REGISTER_TYPE(RotationTween, Tweener);
REGISTER_TYPE(PositionSpring, Component);

Color ColorTween::Value() const
{
    if (const auto widget = GetComponent<Widget>())
        return widget->GetColor();
    const auto renderer = GetComponent<Renderer>();
    return renderer ? renderer->GetMaterial().GetColor() : Color::white;
}

void ColorTween::SetValue(Color value)
{
    if (const auto widget = GetComponent<Widget>())
        widget->SetColor(value);
    else if (const auto renderer = GetComponent<Renderer>())
        renderer->GetMaterial().SetColor(value);
}

float AlphaTween::Value() const
{
    if (const auto panel = GetComponent<Panel>())
        return panel->alpha;
    const auto widget = GetComponent<Widget>();
    return widget ? widget->Alpha() : 1;
}

void AlphaTween::SetValue(float value)
{
    // An overshooting tween from 0 to 1 passes 1 on its way, so the alpha is held in range.
    if (const auto panel = GetComponent<Panel>())
        panel->alpha = Math::Clamp01(value);
    else if (const auto widget = GetComponent<Widget>())
        widget->SetAlpha(Math::Clamp01(value));
}

Vector3 PositionTween::Value() const
{
    return GetTransform().LocalPosition();
}

void PositionTween::SetValue(Vector3 value)
{
    GetTransform().SetLocalPosition(value);
}

Vector3 ScaleTween::Value() const
{
    return GetTransform().LocalScale();
}

void ScaleTween::SetValue(Vector3 value)
{
    GetTransform().SetLocalScale(value);
}

Vector3 RotationTween::Value() const
{
    return GetTransform().LocalEulerAngles();
}

void RotationTween::SetValue(Vector3 value)
{
    // Each angle is blended by itself: from 0 to 270 it turns through 135, not back by 90.
    GetTransform().SetLocalEulerAngles(value);
}

float SpringStep(float strength, float deltaTime)
{
    // The result does not depend on the frame rate: at strength 10, one step of 0.1 seconds leaves
    // 0.37 of the way, and so do two of 0.05.
    return 1 - std::exp(-strength * deltaTime);
}

Handle<PositionSpring> PositionSpring::Begin(SceneObject& object, Vector3 localTarget, float strength)
{
    // A spring already under way is reused and heads for the new target from where the object is.
    const auto spring = object.GetOrAddComponent<PositionSpring>();
    spring->target = localTarget;
    spring->strength = strength;
    spring->SetEnabled(true);
    return spring;
}

void PositionSpring::Update()
{
    const Vector3 position =
        Vector3::Lerp(GetTransform().LocalPosition(), target, SpringStep(strength, Time::UnscaledDeltaTime()));
    // The steps shrink with the distance, so the last 0.05 is jumped; otherwise the spring would
    // linger near its target.
    const bool hasArrived = Vector3::Distance(position, target) < 0.05f;
    GetTransform().SetLocalPosition(hasArrived ? target : position);
    SetEnabled(!hasArrived);
}

} // namespace engine
