/*
 * Shows two accounts' figures side by side and hands the id of the picked one to the callback in
 * the context. Whoever pushes the popup fills that context first, since Show and both button
 * handlers read it.
 */
#include "game/net/account/ChooseAccountPopup.h"

#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(ChooseAccountPopup, MenuBase, "UI/Account/ChooseAccountPopup");

void ChooseAccountPopup::Describe(Type<ChooseAccountPopup>& type)
{
    type.Field("anonymousAccountDisplay", &ChooseAccountPopup::anonymousAccountDisplay);
    type.Field("authenticatedAccountDisplay", &ChooseAccountPopup::authenticatedAccountDisplay);
    type.Method("OnChooseAnonymousAccountData", &ChooseAccountPopup::OnChooseAnonymousAccountData);
    type.Method("OnChooseAuthenticatedAccountData", &ChooseAccountPopup::OnChooseAuthenticatedAccountData);
}

void ChooseAccountPopup::Show(const MenuContext&)
{
    const auto context = ContextAs<Context>();
    anonymousAccountDisplay->DisplayAccountData(context->AnonymousAccountData);
    authenticatedAccountDisplay->DisplayAccountData(context->AuthenticatedAccountData);
}

void ChooseAccountPopup::Choose(std::string viveRu)
{
    // The callback runs while the popup is still open, and the id is a copy, so it does not hang
    // on the context's lifetime.
    ContextAs<Context>()->OnAccountChosen(viveRu);
    MenuManager::Instance().Close(*this, MenuTransition::Options::None);
}

} // namespace glimmets
