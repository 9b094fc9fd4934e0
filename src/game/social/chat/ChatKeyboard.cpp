/*
 * Hands the typed line to the listeners through `Text`, then puts back what they left there:
 * nothing if they cleared it, the line if it is to be tried again.
 */
#include "game/social/chat/ChatKeyboard.h"

namespace glimmets
{

REGISTER_TYPE(ChatKeyboard);

void ChatKeyboard::Describe(Type<ChatKeyboard>& type)
{
    type.Field("onSubmit", &ChatKeyboard::onSubmit);
    type.Field("mKeyboard", &ChatKeyboard::mKeyboard);
    type.Method("Show", &ChatKeyboard::Show);
    type.Method("Submit", &ChatKeyboard::Submit);
}

void ChatKeyboard::Submit()
{
    if (!CanSubmit())
        return;
    Text = mKeyboard->Value();
    onSubmit.Execute(*this);
    mKeyboard->SetValue(Text);
    Hide();
}

} // namespace glimmets
