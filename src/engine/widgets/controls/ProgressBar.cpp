#include "engine/widgets/controls/ProgressBar.h"

#include "engine/core/Time.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/touch/TouchRouter.h"

namespace engine
{
REGISTER_TYPE(ProgressBar, Component);
REGISTER_TYPE(Slider, ProgressBar);

void ProgressBar::Describe(Type<ProgressBar>& type)
{
    type.Field("value", &ProgressBar::value);
    type.Field("foreground", &ProgressBar::foreground);
    type.OptionalField("thumb", &ProgressBar::thumb);
    type.Field("steps", &ProgressBar::steps);
    type.Field("fillSpeed", &ProgressBar::fillSpeed);
    type.Field("onChange", &ProgressBar::onChange);
}

void ProgressBar::SetValue(float newValue)
{
    newValue = std::isnan(newValue) ? 0 : Math::Clamp01(newValue);
    if (steps > 1)
        newValue = std::round(newValue * float(steps - 1)) / float(steps - 1);
    if (std::exchange(value, newValue) != newValue)
        onChange.Execute(*this);
}

void ProgressBar::LateUpdate()
{
    if (!shownValue && thumb)
        Layout::Update(GetObject());
    const bool eases = shownValue && fillSpeed > 0;
    shownValue = eases ? Math::MoveTowards(*shownValue, value, fillSpeed * Time::UnscaledDeltaTime()) : value;
    if (!foreground)
        return;
    foreground->SetFillAmount(*shownValue);
    if (!thumb)
        return;
    const Rect track = Layout::RectIn(*foreground, *thumb->GetTransform().Parent());
    thumb->GetTransform().SetLocalPosition({track.x + track.width * *shownValue, track.Center().y, 0});
}

void Slider::Describe(Type<Slider>& type)
{
    type.Field("onDragFinished", &Slider::onDragFinished);
}

void Slider::OnPress(bool isPressed)
{
    if (isPressed)
        FollowTouch();
    else
        onDragFinished.Execute(*this);
}

void Slider::OnDrag(Vector2)
{
    FollowTouch();
}

void Slider::FollowTouch()
{
    const auto root = GetComponentInParent<InterfaceRoot>();
    if (!Enabled() || !root || !foreground)
        return;
    const Rect track = root->ToScreen(foreground->LocalRect(), foreground->GetTransform());
    SetValue(Math::InverseLerp(track.x, track.XMax(), TouchRouter::Current().position.x));
}

} // namespace engine
