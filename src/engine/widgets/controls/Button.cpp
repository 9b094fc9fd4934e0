#include "engine/widgets/controls/Button.h"

#include "engine/widgets/touch/TouchArea.h"

namespace engine
{
REGISTER_TYPE(Button, Component);

void Button::Describe(Type<Button>& type)
{
    type.Field("onClick", &Button::onClick);
}

bool Button::IsInteractable() const
{
    const auto area = GetComponent<TouchArea>();
    return Enabled() && area && area->Enabled();
}

void Button::SetInteractable(bool value)
{
    if (const auto area = GetComponent<TouchArea>())
        area->SetEnabled(value);
    SetEnabled(value);
}

void Button::OnClick()
{
    if (IsInteractable())
        onClick.Execute(*this);
}

} // namespace engine
