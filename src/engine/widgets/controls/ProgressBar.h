// A value from 0 to 1, shown as a sprite's fill and a thumb's place; and the slider, which the player sets.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/CallbackList.h"
#include "engine/widgets/touch/TouchReceiver.h"

namespace engine
{
class SpriteWidget;
class Widget;

class ProgressBar : public Component
{
public:
    static void Describe(Type<ProgressBar>& type);

    float Value() const { return value; }
    /// Clamps and rounds to a step, and runs `onChange` if that differs from the value.
    void SetValue(float newValue);

    Handle<SpriteWidget> foreground;
    /// Rides on the end of the fill; it must be a sibling of the foreground.
    Handle<Widget> thumb;
    /// The number of values it can take; 0 is any.
    int steps = 0;
    /// How fast the picture follows the value, in whole bars a second; 0 is at once.
    float fillSpeed = 0;
    CallbackList onChange;

protected:
    void OnEnable() override { shownValue.reset(); }
    void LateUpdate() override;

private:
    float value = 1;
    std::optional<float> shownValue;
};

class Slider : public ProgressBar, public TouchReceiver
{
public:
    static void Describe(Type<Slider>& type);

    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;

    CallbackList onDragFinished;

private:
    void FollowTouch();
};

} // namespace engine
