#include "engine/widgets/controls/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/touch/TouchRouter.h"

namespace engine
{
REGISTER_TYPE(InputField, Component);

void InputField::Describe(Type<InputField>& type)
{
    type.Field("value", &InputField::value);
    type.Field("label", &InputField::label);
    type.OptionalField("placeholder", &InputField::placeholder);
    type.OptionalField("caret", &InputField::caret);
    type.Field("kind", &InputField::kind);
    type.Field("characterLimit", &InputField::characterLimit);
    type.Field("onChange", &InputField::onChange);
    type.Field("onSubmit", &InputField::onSubmit);
}

void InputField::SetValue(std::string_view text)
{
    std::string accepted = Accepted(text);
    if (accepted == value)
        return;
    value = std::move(accepted);
    Show();
    onChange.Execute(*this);
}

void InputField::SetSelected(bool selected)
{
    if (selected)
        TouchRouter::Select(GetObject());
    else if (TouchRouter::Selected().Get() == &GetObject())
        TouchRouter::Select(nullptr);
}

void InputField::Submit()
{
    SetSelected(false);
    onSubmit.Execute(*this);
}

void InputField::OnSelect(bool isSelected)
{
    typing = isSelected && Enabled();
    Input::SetTextEntry(typing);
    ShowCaret();
}

void InputField::Update()
{
    if (typing)
        ReadKeys();
    ShowCaret();
}

std::string InputField::Accepted(std::string_view text) const
{
    std::u32string kept;
    int units = 0;
    for (char32_t character : DecodeUtf8(text))
    {
        const bool isDigit = (character >= U'0' && character <= U'9') || (character == U'-' && kept.empty());
        if ((character < U' ' && character != U'\n') || (kind == Kind::Integer && !isDigit))
            continue;
        units += character > 0xFFFF ? 2 : 1;
        if (characterLimit > 0 && units > characterLimit)
            break;
        kept += character;
    }
    return EncodeUtf8(kept);
}

void InputField::ReadKeys()
{
    std::u32string characters = DecodeUtf8(value + Input::TypedText());
    if (Input::KeyPressed(Key::Backspace) && !characters.empty())
        characters.pop_back();
    SetValue(EncodeUtf8(characters));
    if (Input::KeyPressed(Key::Enter))
        Submit();
}

void InputField::Show()
{
    if (label)
        label->SetText(kind == Kind::Password ? EncodeUtf8(std::u32string(DecodeUtf8(value).size(), U'•')) : value);
    if (placeholder)
        placeholder->SetActive(value.empty());
}

void InputField::ShowCaret()
{
    if (!caret || !label)
        return;
    caret->SetEnabled(typing && Math::Repeat(Time::UnscaledNow(), 1) < 0.6f);
    if (typing)
        caret->GetTransform().SetLocalPosition(Vector3::FromXY(label->EndOfText() + Vector2{caret->Size().x, 0}));
}

} // namespace engine
