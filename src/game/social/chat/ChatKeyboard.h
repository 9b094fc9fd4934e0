#pragma once

#include "engine/widgets/controls/InputField.h"
#include "game/Prelude.h"

namespace glimmets
{

/// Where the player types a line of chat. The field's own `onSubmit` is bound to `Submit`, so Return sends.
class ChatKeyboard : public Component
{
public:
    static void Describe(Type<ChatKeyboard>& type);

    void Show() { mKeyboard->SetSelected(true); }
    void Hide() { mKeyboard->SetSelected(false); }
    bool CanSubmit() const { return !mKeyboard->Value().empty() && GetObject().ActiveInHierarchy(); }
    void Submit();

    /// The submitted text. What a listener leaves here goes back into the field.
    std::string Text;

private:
    CallbackList onSubmit;
    Handle<InputField> mKeyboard;
};

} // namespace glimmets
