#include "game/ui/buttons/UIButton.h"

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "game/fx/audio/SoundManager.h"

namespace glimmets
{

namespace
{
RunState<Handle<UIButton>> current;
RunState<Event<UIButton&>> anyClicked;
// Of the last two clicks, in unscaled seconds.
RunState<std::optional<double>> lastClickTime;
RunState<std::optional<double>> previousClickTime;
// Longer than the gap between the taps of a quick double tap.
constexpr double doubleTapTime = 0.4;
} // namespace

REGISTER_TYPE(UIButton, Button);
REGISTER_TYPE(UIButtonToggleColor, UIButton);

void UIButton::Describe(Type<UIButton>& type)
{
    type.Field("duration", &UIButton::duration);
    type.Field("stopAnimsOnClick", &UIButton::stopAnimsOnClick);
    type.Field("onRefused", &UIButton::onRefused);
}

Handle<UIButton> UIButton::Current()
{
    return *current;
}

Event<UIButton&>& UIButton::AnyClicked()
{
    return *anyClicked;
}

bool UIButton::IsStrayDoubleTap(double shownAt)
{
    return *previousClickTime && **previousClickTime <= shownAt &&
           Time::PreciseUnscaledNow() - **previousClickTime < doubleTapTime;
}

void UIButton::SetIsEnabled(bool value)
{
    if (value == Enabled())
        return;
    if (value || onRefused.IsEmpty())
        SetInteractable(value);
    else
        SetEnabled(false);
    UpdateColor(value, false);
    OnEnableStateChange(value);
}

void UIButton::UpdateColor(bool shouldBeEnabled, bool immediate)
{
    Tween(shouldBeEnabled ? Theme::Normal : Theme::Disabled, immediate ? 0 : defaultTweenDuration);
}

const std::vector<Handle<UIButtonColorTweener>>& UIButton::Tweeners()
{
    if (!tweeners)
        tweeners = GetComponents<UIButtonColorTweener>();
    return *tweeners;
}

void UIButton::Tween(Theme theme, float overrideDuration)
{
    const float length = std::max(overrideDuration < 0 ? duration : overrideDuration, 0.0f);
    for (const auto& tweener : Tweeners())
        tweener->Tween(length, theme);
}

void UIButton::CopyTheme(Theme to, Theme from)
{
    for (const auto& tweener : Tweeners())
        tweener->CopyTheme(to, from);
}

void UIButton::CopyTheme(Theme to, Color color)
{
    for (const auto& tweener : Tweeners())
        tweener->CopyTheme(to, color);
}

void UIButton::OnEnable()
{
    if (!IsEnabled())
        UpdateColor(false, true);
    else if (mHighlighted)
        OnHover(TouchRouter::IsHovered(GetObject()));
    else
        UpdateColor(true, false);
}

void UIButton::OnHover(bool isOver)
{
    if (!IsEnabled())
        return;
    Tween(isOver ? Theme::Hover : Theme::Normal, -1);
    mHighlighted = isOver;
}

void UIButton::OnPress(bool isPressed)
{
    if (!IsEnabled())
        return;
    const Theme resting = TouchRouter::IsHovered(GetObject()) ? Theme::Hover : Theme::Normal;
    Tween(isPressed ? Theme::Pressed : resting, -1);
}

void UIButton::OnClick()
{
    if (!IsEnabled())
        return Refuse();
    if (stopAnimsOnClick)
        StopAnimations();
    *previousClickTime = std::exchange(*lastClickTime, Time::PreciseUnscaledNow());
    AnyClicked()(*this);
    *current = this;
    Button::OnClick();
    *current = nullptr;
}

void UIButton::Refuse()
{
    if (onRefused.IsEmpty() || !GetObject().ActiveInHierarchy())
        return;
    if (SoundManager::Exists())
        SoundManager::Instance().PlayClickReject();
    onRefused.Execute(*this);
}

void UIButton::StopAnimations()
{
    for (const auto& animation : GetComponentsInChildren<Animation>())
    {
        animation->Rewind();
        animation->Sample();
        animation->Stop();
    }
}

void UIButtonToggleColor::Awake()
{
    CopyTheme(Theme::Backup, Theme::Normal);
    CopyTheme(Theme::Normal, Theme::Target);
}

void UIButtonToggleColor::OnPress(bool isPressed)
{
    if (!IsEnabled())
        return;
    if (isPressed)
        isInActiveState = !isInActiveState;
    CopyTheme(Theme::Normal, isInActiveState ? Theme::Active : Theme::Backup);
    UIButton::OnPress(isPressed);
}

} // namespace glimmets
