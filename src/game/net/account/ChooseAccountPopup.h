#pragma once

#include "game/net/account/UIAccountDisplay.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

/// Asks whose progress to keep: the guest's, or that of the account just signed in to.
class ChooseAccountPopup : public MenuBase
{
public:
    struct Context : MenuContextData
    {
        AccountDisplayData AnonymousAccountData;
        AccountDisplayData AuthenticatedAccountData;
        Delegate<void(const std::string& viveRu)> OnAccountChosen;
    };

    static void Describe(Type<ChooseAccountPopup>& type);

    void Show(const MenuContext& context) override;
    /// The game cannot go on without an answer.
    void OnNavigationBack() override {}

    void OnChooseAnonymousAccountData() { Choose(ContextAs<Context>()->AnonymousAccountData.ViveRU); }
    void OnChooseAuthenticatedAccountData() { Choose(ContextAs<Context>()->AuthenticatedAccountData.ViveRU); }

private:
    void Choose(std::string viveRu);

    Handle<UIAccountDisplay> anonymousAccountDisplay;
    Handle<UIAccountDisplay> authenticatedAccountDisplay;
};

} // namespace glimmets
