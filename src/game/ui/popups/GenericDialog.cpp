/*
 * Builds a one- or two-button dialog from plain arguments. The static Show overloads turn them
 * into a Context, which Open pushes on the menu stack; the member Show then reads it back to fill
 * the labels. A press goes through Answer, which looks up the button's callback in the same
 * Context and gives it to the menu manager to run when the close is done.
 */
#include "game/ui/popups/GenericDialog.h"

#include "engine/widgets/text/Label.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{

// The number of entries in buttons decides the layout, so it must be one or two.
void Open(std::string title, std::string message, std::vector<GenericDialog::Context::ButtonDef> buttons)
{
    const auto context = std::make_shared<GenericDialog::Context>();
    context->Title = std::move(title);
    context->Message = std::move(message);
    context->Buttons = std::move(buttons);
    MenuManager::Instance().Push<GenericDialog>(context, MenuTransition::Options::Animated);
}

} // namespace

REGISTER_MENU(GenericDialog, MenuBase, "UI/Popups/GenericDialog");

void GenericDialog::Describe(Type<GenericDialog>& type)
{
    type.Field("title", &GenericDialog::title);
    type.Field("message", &GenericDialog::message);
    type.Field("groupSingleParent", &GenericDialog::groupSingleParent);
    type.Field("singleButtonLabel", &GenericDialog::singleButtonLabel);
    type.Field("groupDoubleParent", &GenericDialog::groupDoubleParent);
    type.Field("leftButtonLabel", &GenericDialog::leftButtonLabel);
    type.Field("rightButtonLabel", &GenericDialog::rightButtonLabel);
    type.Method("OnSingleButtonPressed", &GenericDialog::OnSingleButtonPressed);
    type.Method("OnLeftButtonPressed", &GenericDialog::OnLeftButtonPressed);
    type.Method("OnRightButtonPressed", &GenericDialog::OnRightButtonPressed);
}

void GenericDialog::Show(std::string title, std::string message, ButtonText alternativeButtonText,
                         Callback onButtonPressed)
{
    // The default applies only when no text was given at all; an empty string is kept and leaves
    // the button blank.
    Open(std::move(title), std::move(message),
         {{alternativeButtonText.value_or(LocalizeUtils::GetString("OK")), std::move(onButtonPressed)}});
}

void GenericDialog::Show(std::string title, std::string message, ButtonText alternativeLeftButtonText,
                         Callback onLeftButtonPressed, ButtonText alternativeRightButtonText,
                         Callback onRightButtonPressed)
{
    // The order is fixed: left is entry 0 and right is entry 1, as the press handlers expect.
    Open(std::move(title), std::move(message),
         {{alternativeLeftButtonText.value_or(LocalizeUtils::GetString("YES")), std::move(onLeftButtonPressed)},
          {alternativeRightButtonText.value_or(LocalizeUtils::GetString("NO")), std::move(onRightButtonPressed)}});
}

void GenericDialog::Show(const MenuContext&)
{
    const auto context = ContextAs<Context>();
    title->SetText(context->Title);
    message->SetText(context->Message);

    // Anything but a single entry counts as a pair. An empty list would make at(0) throw, rather
    // than read past the end.
    const bool isSingle = context->Buttons.size() == 1;
    groupSingleParent->SetActive(isSingle);
    groupDoubleParent->SetActive(!isSingle);
    (isSingle ? singleButtonLabel : leftButtonLabel)->SetText(context->Buttons.at(0).Text);
    if (!isSingle)
        rightButtonLabel->SetText(context->Buttons.at(1).Text);
}

void GenericDialog::Close(Callback onDone)
{
    // Closes this dialog in particular, not whichever menu is on top.
    MenuManager::Instance().Close(*this, MenuTransition::Options::Animated, std::move(onDone));
}

void GenericDialog::Answer(size_t button)
{
    // The callback is copied out of the context here, so it doesn't depend on the dialog being
    // alive when it runs.
    Close(ContextAs<Context>()->Buttons.at(button).OnPressed);
}

} // namespace glimmets
