/*
 * Shows a message with either an OK button or a yes and no pair, as the context says. All three
 * buttons end in Answer, which reports the response to the context's callback and then closes the
 * popup. The callback thus runs while the popup is still open, unlike in GenericDialog.
 */
#include "game/ui/popups/SimpleMessagePopup.h"

#include "engine/widgets/text/Label.h"
#include "game/fx/audio/SoundManager.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(SimpleMessagePopup, MenuBase, "UI/Popups/SimpleMessagePopup");

void SimpleMessagePopup::Describe(Type<SimpleMessagePopup>& type)
{
    type.Field("title", &SimpleMessagePopup::title);
    type.Field("message", &SimpleMessagePopup::message);
    type.Field("okButtonLabel", &SimpleMessagePopup::okButtonLabel);
    type.Field("okButton", &SimpleMessagePopup::okButton);
    type.Field("yesButton", &SimpleMessagePopup::yesButton);
    type.Field("noButton", &SimpleMessagePopup::noButton);
    type.Method("OnYesClicked", &SimpleMessagePopup::OnYesClicked);
    type.Method("OnNoClicked", &SimpleMessagePopup::OnNoClicked);
    type.Method("OnOkClicked", &SimpleMessagePopup::OnOkClicked);
}

void SimpleMessagePopup::Show(const MenuContext&)
{
    const auto context = ContextAs<Context>();
    // The label's own text is remembered before it is first overwritten. A later Show with an
    // empty okText can then restore it.
    if (!usualOkText)
        usualOkText = okButtonLabel->Text();
    okButtonLabel->SetText(context->okText.empty() ? *usualOkText : context->okText);
    okButton->SetActive(context->okOnly);
    yesButton->SetActive(!context->okOnly);
    noButton->SetActive(!context->okOnly);
    title->SetText(context->title);
    message->SetText(context->message);
}

void SimpleMessagePopup::OnNavigationBack()
{
    // Otherwise the base class handles the key, and no response is sent from here.
    if (ContextAs<Context>()->backMeansOk)
        OnOkClicked();
    else
        MenuBase::OnNavigationBack();
}

void SimpleMessagePopup::Answer(Response response)
{
    SoundManager::Instance().PlayClick();
    ContextAs<Context>()->callback(response);
    // The answer may have opened another menu, or restarted the game.
    if (MenuManager::Exists())
        MenuManager::Instance().Close(*this);
}

} // namespace glimmets
