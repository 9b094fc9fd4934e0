/*
 * Blends the widgets from the colour of currentStatus to that of targetStatus while
 * timeUntilComplete runs down. Touch events only set a new target and restart the clock through
 * FadeTo; Update does the colouring each frame. Enabling and disabling come from the UIButton on
 * the same object and skip the fade.
 */
#include "game/ui/colors/UIElementalButton.h"

#include "engine/widgets/touch/TouchRouter.h"

#include <ranges>

namespace glimmets
{

REGISTER_TYPE(UIElementalButton, UIColorWidgetBase);

void UIElementalButton::Describe(Type<UIElementalButton>& type)
{
    type.Field("tweenTime", &UIElementalButton::tweenTime);
    type.Field("colors", &UIElementalButton::colors);
    type.Field("widgets", &UIElementalButton::widgetsToModify);
    type.Field("currentElement", &UIElementalButton::currentElement);
}

void UIElementalButton::Awake()
{
    if (currentElement.empty() && !colors.empty())
        currentElement = colors.begin()->first;
    const auto button = GetComponent<UIButton>();
    // The event reports later changes, so the button's present state is taken over by hand.
    SetIsEnabled(button->IsEnabled());
    button->OnEnableStateChange += {this, &UIElementalButton::SetIsEnabled};
}

void UIElementalButton::Update()
{
    timeUntilComplete -= Time::DeltaTime();
    ShowColorType(currentElement);
}

void UIElementalButton::ShowColorType(const std::string& colorType, float timeLeft)
{
    // Pins an overshot clock to exactly 0, which the test for the end of the fade below relies on.
    if (timeLeft <= 0)
        timeUntilComplete = 0;
    if (!colors.contains(colorType))
        return;
    const ColorsByStatus& byStatus = colors.at(colorType);
    // The blend runs backwards, from target to current: with 0.05 of 0.2 seconds left, a quarter
    // of the old colour remains. A colour list too short for either status makes at() throw.
    const Color shown = Color::Lerp(byStatus.at(size_t(targetStatus)), byStatus.at(size_t(currentStatus)),
                                    tweenTime > 0 ? timeUntilComplete / tweenTime : 0);
    for (const auto& widget : widgetsToModify)
        widget->SetColor(shown);
    if (timeUntilComplete == 0)
        currentStatus = targetStatus;
    currentElement = colorType;
}

std::vector<std::string> UIElementalButton::GetAllColorTypes() const
{
    const auto names = std::views::keys(colors);
    return {names.begin(), names.end()};
}

void UIElementalButton::SetIsEnabled(bool value)
{
    if (value == IsEnabled())
        return;
    // Set directly, as FadeTo refuses to act on a disabled button and could not enable it again.
    targetStatus = value ? Status::Normal : Status::Disabled;
    ShowColorType(currentElement, 0);
}

void UIElementalButton::FadeTo(Status status)
{
    if (!IsEnabled())
        return;
    targetStatus = status;
    timeUntilComplete = tweenTime;
}

void UIElementalButton::OnPress(bool isPressed)
{
    const Status resting = TouchRouter::IsHovered(GetObject()) ? Status::Hover : Status::Normal;
    FadeTo(isPressed ? Status::Pressed : resting);
}

void UIElementalButton::OnClick()
{
    if (!IsEnabled())
        return;
    // Fades from the pressed colour even if the tap was too short for it to be reached.
    currentStatus = Status::Pressed;
    FadeTo(Status::Normal);
}

} // namespace glimmets
