#include "engine/widgets/controls/ButtonLook.h"

#include "engine/core/Time.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/touch/TouchArea.h"

namespace engine
{
REGISTER_TYPE(ButtonLook, Component);

namespace
{
constexpr float Stiffness = 900;
constexpr float Damping = 24;
// The spring would blow up on a longer step.
constexpr float LongestStep = 1.0f / 50;
constexpr float RestingBelow = 0.005f;
} // namespace

void ButtonLook::Describe(Type<ButtonLook>& type)
{
    type.Field("squash", &ButtonLook::squash);
    type.Field("disabledSprite", &ButtonLook::disabledSprite);
}

void ButtonLook::Update()
{
    UpdateSprite();
    if (!pressed && amount == 0)
        return;
    const float step = std::min(Time::UnscaledDeltaTime(), LongestStep);
    speed += (((pressed ? 1 : 0) - amount) * Stiffness - speed * Damping) * step;
    const bool rests = !pressed && std::abs(amount) < RestingBelow && std::abs(speed * step) < RestingBelow;
    ShowSquash(rests ? 0 : amount + speed * step);
}

void ButtonLook::OnDisable()
{
    pressed = false;
    speed = 0;
    ShowSquash(0);
}

bool ButtonLook::LooksEnabled() const
{
    // A button may be switched off and still take the touch, to say why it is off.
    const auto button = GetComponent<Button>();
    return GetComponent<TouchArea>()->Enabled() && (!button || button->Enabled());
}

void ButtonLook::UpdateSprite()
{
    if (disabledSprite.empty() || !GetComponent<TouchArea>())
        return;
    const bool looksEnabled = LooksEnabled();
    if (looksEnabled != enabledSprite.has_value())
        return;
    const auto sprite = GetComponent<SpriteWidget>();
    if (!sprite)
        return;
    const std::string shown = sprite->SpriteName();
    if (looksEnabled)
    {
        // Code may have chosen another sprite meanwhile.
        sprite->SetSpriteName(shown == disabledSprite ? *enabledSprite : shown);
        enabledSprite.reset();
        return;
    }
    enabledSprite = shown;
    sprite->SetSpriteName(disabledSprite);
}

void ButtonLook::ShowSquash(float value)
{
    if (amount == 0)
        restingScale = GetTransform().LocalScale();
    amount = value;
    GetTransform().SetLocalScale(Vector3::Scale(restingScale, {1 - squash * amount / 2, 1 - squash * amount, 1}));
}

} // namespace engine
