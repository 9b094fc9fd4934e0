// A text that the player types after touching it. Return submits; a touch elsewhere ends the typing.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/CallbackList.h"
#include "engine/widgets/touch/TouchReceiver.h"

namespace engine
{
class Label;
class Widget;

class InputField : public Component, public TouchReceiver
{
public:
    enum class Kind
    {
        Text,
        Integer,
        Password
    };

    static void Describe(Type<InputField>& type);

    const std::string& Value() const { return value; }
    /// Keeps what the kind and the limit allow, and runs `onChange` if that differs from the value.
    void SetValue(std::string_view text);
    bool IsSelected() const { return typing; }
    void SetSelected(bool selected);
    void Submit();
    void OnSelect(bool isSelected) override;

    Handle<Label> label;
    /// Shown while there is no text.
    Handle<SceneObject> placeholder;
    /// Blinks after the text; it must be a child of the label.
    Handle<Widget> caret;
    Kind kind = Kind::Text;
    /// In UTF-16 units; 0 is no limit.
    int characterLimit = 0;
    CallbackList onChange;
    CallbackList onSubmit;

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override { SetSelected(false); }
    void Update() override;

private:
    std::string Accepted(std::string_view text) const;
    void ReadKeys();
    void Show();
    void ShowCaret();

    std::string value;
    bool typing = false;
};
ENUM_NAMES(InputField::Kind, Text, Integer, Password)

} // namespace engine
