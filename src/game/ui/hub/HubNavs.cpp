#include "game/ui/hub/HubNavs.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/net/boot/Game.h"
#include "game/store/PurchaseManager.h"
#include "game/store/ui/UIStore.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/global/GlobalUI.h"
#include "game/ui/hints/ActionableBadge.h"
#include "game/ui/hub/ActionableModuleHamburgerMenu.h"
#include "game/ui/hub/HamburgerMenu.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(LandingHeaderNav, NavStackCard);
REGISTER_TYPE(HubBankNav, NavStackCard);
REGISTER_TYPE(HubBackNav, Component);

void LandingHeaderNav::Describe(Type<LandingHeaderNav>& type)
{
    type.Field("actionableBadge", &LandingHeaderNav::actionableBadge);
    type.Method("OnGotoStore", &LandingHeaderNav::OnGotoStore);
    type.Method("OnHamburgerPressed", &LandingHeaderNav::OnHamburgerPressed);
}

void LandingHeaderNav::Start()
{
    actionableBadge->SetNodeToListen(ActionableModuleHamburgerMenu::HamburgerPath);
}

void LandingHeaderNav::OnEnable()
{
    shownAt = Time::PreciseUnscaledNow();
}

void LandingHeaderNav::OnGotoStore()
{
    MenuManager::Instance().Push<UIStore>();
}

void LandingHeaderNav::OnHamburgerPressed()
{
    // The header comes up where the screen before may have had its back arrow; a click elsewhere just before is no
    // double click on this.
    if (!UIButton::IsStrayDoubleTap(shownAt, true))
        GlobalUI::Instance().Hamburger()->Show();
}

void HubBankNav::Describe(Type<HubBankNav>& type)
{
    type.Field("mainKinetry", &HubBankNav::mainKinetry);
    type.Method("OnTapOptions", &HubBankNav::OnTapOptions);
    type.Method("OnTapStore", &HubBankNav::OnTapStore);
    type.Method("OnTapGumption", &HubBankNav::OnTapGumption);
    type.Method("OnTapHardCurrency", &HubBankNav::OnTapHardCurrency);
    type.Method("OnTapSoftCurrency", &HubBankNav::OnTapSoftCurrency);
}

void HubBankNav::ShowStoreButton(bool show)
{
    mainKinetry->SetBool(storeButtonKinetryKey, show);
}

void HubBankNav::ShowCurrencyStore(const std::string& currencyType)
{
    if (!Game::purchaseManager() || !Game::purchaseManager()->HasOfferGroup(currencyType))
        return;
    MenuManager& menus = MenuManager::Instance();
    if (const Handle<UIStore> store = menus.Peek().As<UIStore>())
        store->ScrollToOfferGroup(currencyType);
    else
        menus.PushOrReplace<UIStore>(std::make_shared<UIStore::Context>(currencyType));
}

void HubBankNav::OnEnable()
{
    shownAt = Time::PreciseUnscaledNow();
}

void HubBankNav::OnTapOptions()
{
    // The bar comes up where the screen before may have had its back arrow; a click elsewhere just before is no
    // double click on this.
    if (!UIButton::IsStrayDoubleTap(shownAt, true))
        GlobalUI::Instance().Hamburger()->Show();
}

void HubBankNav::OnTapStore()
{
    MenuManager::Instance().Push<UIStore>();
}

void HubBackNav::Describe(Type<HubBackNav>& type)
{
    type.Field("chatGroup", &HubBackNav::chatGroup);
    type.Method("OnTapBack", &HubBackNav::OnTapBack);
    type.Method("SetChatGroupVisible", &HubBackNav::SetChatGroupVisible);
}

void HubBackNav::OnEnable()
{
    shownAt = Time::PreciseUnscaledNow();
}

void HubBackNav::OnTapBack()
{
    // The bar comes up where the screen before may have had a button.
    if (UIButton::IsStrayDoubleTap(shownAt) || MenuManager::Instance().IsPushUnderWay())
        return;
    if (const Handle<HamburgerMenu> sideMenu = GlobalUI::Instance().Hamburger(); sideMenu->IsShowing())
        sideMenu->Hide();
    else if (const Handle<MenuBase> top = MenuManager::Instance().Peek())
        top->OnNavigationBack();
}

} // namespace glimmets
