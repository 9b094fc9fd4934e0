/*
 * Shows a player who is short of stamina or soft currency how much is missing and offers two ways
 * to get it. OnPrepare works out the shortfall and aborts the opening if there is none; Show then
 * fills the texts for the currency in question. Only the stamina case can buy directly: the bottom
 * button opens the confirmation popup, the purchase starts once that is shown, and its closing
 * decides whether this popup closes too and tells its opener. The context and insufficientAmount
 * set in OnPrepare are used by the later steps, so it has to run first.
 */
#include "game/store/ui/UIPointOfPurchasePopup.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/items/gummies/ui/UIGummySelect.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/store/PurchaseManager.h"
#include "game/store/ui/NotEnoughPopups.h"
#include "game/store/ui/UIPurchaseConfirmPopup.h"
#include "game/store/ui/UIStore.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

using LocalizeUtils::GetString;

REGISTER_MENU(UIPointOfPurchasePopup, MenuBase, "UI/Store/PointOfPurchasePopup");

void UIPointOfPurchasePopup::Describe(Type<UIPointOfPurchasePopup>& type)
{
    using Self = UIPointOfPurchasePopup;
    type.Field("alertLabel", &Self::alertLabel);
    type.Field("topIcon", &Self::topIcon);
    type.Field("topTitleLabel", &Self::topTitleLabel);
    type.Field("topDetailsLabel", &Self::topDetailsLabel);
    type.Field("topButtonLabel", &Self::topButtonLabel);
    type.Field("bottomHalf", &Self::bottomHalf);
    type.Field("bottomIcon", &Self::bottomIcon);
    type.Field("bottomTitleLabel", &Self::bottomTitleLabel);
    type.Field("bottomDetailsLabel", &Self::bottomDetailsLabel);
    type.Field("bottomButton", &Self::bottomButton);
    type.Field("bottomButtonLabel", &Self::bottomButtonLabel);
    type.Field("bottomButtonCostLabel", &Self::bottomButtonCostLabel);
    type.Field("simpleBottomButton", &Self::simpleBottomButton);
    type.Field("simpleBottomButtonLabel", &Self::simpleBottomButtonLabel);
    type.Method("OnTopButtonClick", &Self::OnTopButtonClick);
    type.Method("OnBottomButtonClick", &Self::OnBottomButtonClick);
    type.Method("Dismiss", &Self::Dismiss);
}

Routine UIPointOfPurchasePopup::OnPrepare(MenuContext, Callback doAbort)
{
    context = ContextAs<UIPointOfPurchasePopupContext>();
    // With 10 required and 4 held, 6 are missing. With 10 or more held the result is below 1 and
    // the menu does not open.
    insufficientAmount = context->requiredAmount - Game::user()->GetInventoryAmount(context->insufficientItemId);
    if (insufficientAmount < 1)
        doAbort();
    // Nothing is awaited here; the co_return is what makes the function a coroutine, as its
    // Routine type requires.
    co_return;
}

bool UIPointOfPurchasePopup::IsForStamina() const
{
    return context->insufficientItemId == ItemIds::Stamina;
}

void UIPointOfPurchasePopup::Show(const MenuContext&)
{
    if (IsForStamina())
        ShowStaminaOptions();
    else if (context->insufficientItemId == ItemIds::SoftCurrency)
        ShowSoftCurrencyOptions();
}

// Passes the missing amount as the argument for the localized text, so insufficientAmount must be
// set before this is called.
void UIPointOfPurchasePopup::SetAlertText(const char* formatKey)
{
    alertLabel->SetText(GetString(formatKey, insufficientAmount));
}

void UIPointOfPurchasePopup::ShowStaminaOptions()
{
    SetAlertText("POP_ALERT_GUMPTION");
    topIcon->SetSpriteName("HUD_Gumption");
    topTitleLabel->SetText(GetString("POP_SHOP_TITLE"));
    topDetailsLabel->SetText(GetString("POP_SHOP_DETAIL_GUMPTION"));
    topButtonLabel->SetText(GetString("POP_SHOP_BUTTON"));

    buyItNowOffer = FindCheapestOfferThatWorks(UIStore::StaminaGroup);
    // Without a fitting offer the lower half disappears, and with it the button whose handler
    // reads buyItNowOffer.
    bottomHalf->SetActive(buyItNowOffer != nullptr);
    if (!buyItNowOffer)
        return;
    bottomIcon->SetSpriteName("Currency_Hard_UI");
    bottomTitleLabel->SetText(GetString("POP_EXCHANGE_TITLE"));
    bottomDetailsLabel->SetText(GetString("POP_EXCHANGE_DETAIL_GUMPTION", buyItNowOffer->GetItemForSale(0).Quantity));
    // The bottom half has two alternative buttons, one with a cost and one without. Both Show
    // methods set both of them, so that exactly one is active.
    bottomButton->SetActive(true);
    bottomButtonLabel->SetText(GetString("POP_EXCHANGE_BUTTON_GUMPTION"));
    bottomButtonCostLabel->SetText(buyItNowOffer->PriceString());
    simpleBottomButton->SetActive(false);
}

void UIPointOfPurchasePopup::ShowSoftCurrencyOptions()
{
    SetAlertText("POP_ALERT_SOFT_CURRENCY");
    topIcon->SetSpriteName("HUD_GummySlots");
    topTitleLabel->SetText(GetString("POP_SELL_GUMMIES_TITLE"));
    topDetailsLabel->SetText(GetString("POP_SELL_GUMMIES_DETAIL"));
    topButtonLabel->SetText(GetString("POP_SELL_GUMMIES_BUTTON"));

    bottomHalf->SetActive(true);
    bottomIcon->SetSpriteName("HUD_SoftCurrency");
    bottomTitleLabel->SetText(GetString("POP_BATTLE_TITLE"));
    bottomDetailsLabel->SetText(GetString("POP_BATTLE_DETAIL"));
    bottomButton->SetActive(false);
    simpleBottomButton->SetActive(true);
    simpleBottomButtonLabel->SetText(GetString("POP_BATTLE_BUTTON"));
}

// Compares no prices: it takes the first match in the group's own order, so the result is the
// cheapest only if the group lists its offers by rising price. The quantity must exceed the
// shortfall. With 5 missing and packs of 5, 10 and 20, the pack of 10 is chosen.
OfferPtr UIPointOfPurchasePopup::FindCheapestOfferThatWorks(const std::string& groupName) const
{
    const PurchaseManager* store = Game::purchaseManager();
    if (!store || !store->HasOfferGroup(groupName))
        return nullptr;
    for (const OfferPtr& offer : store->GetOfferGroup(groupName).Offers())
        if (offer->Has(PurchaseOffer::ReadyForPurchase) && offer->GetItemForSale(0).Quantity > insufficientAmount)
            return offer;
    return nullptr;
}

void UIPointOfPurchasePopup::OnTopButtonClick()
{
    // The store is pushed without closing this popup, whereas the way to the gummies below closes
    // it first.
    if (IsForStamina())
        return MenuManager::Instance().Push<UIStore>(std::make_shared<UIStore::Context>(UIStore::StaminaGroup));
    Dismiss();
    MenuManager::Instance().Push<UIGummySelect>();
}

void UIPointOfPurchasePopup::OnBottomButtonClick()
{
    // For soft currency the bottom button only closes the popup; there is nothing to buy here.
    if (!IsForStamina())
        return Dismiss();
    // Compared with the hard currency balance whatever currency the offer names, so the offers of
    // the stamina group have to be priced in hard currency.
    if (buyItNowOffer->Price() > float(Game::user()->HardCurrencyBalance()))
        return MenuManager::Instance().Push<UINotEnoughHCPopup>();
    // Starts as Waiting because this popup has already shown the cost and the click was the
    // answer. That state has no yes button, so onConfirmed can stay unset.
    const auto purchase = std::make_shared<UIPurchaseConfirmPopup::PurchasePopupContext>(
        buyItNowOffer->GetItemForSale(0), UIPurchaseConfirmPopup::State::Waiting);
    purchase->onClosed = {this, &UIPointOfPurchasePopup::OnConfirmaionClosed};
    MenuManager::Instance().Push<UIPurchaseConfirmPopup>(purchase, MenuManager::Options::None,
                                                         {this, &UIPointOfPurchasePopup::StartExchange});
}

// Runs once the confirmation popup is shown. The handle is stored before the purchase starts,
// because OnPurchaseComplete uses it directly and may be called from here at once if the start
// fails.
void UIPointOfPurchasePopup::StartExchange(Handle<UIPurchaseConfirmPopup> popup)
{
    confirmationPopup = popup;
    if (!buyItNowOffer->StartPurchase({this, &UIPointOfPurchasePopup::OnPurchaseComplete}, "Buy it Now Purchase"))
        OnPurchaseComplete(PurchaseOffer::EResult::Failed);
}

void UIPointOfPurchasePopup::OnPurchaseComplete(PurchaseOffer::EResult result)
{
    confirmationPopup->PurchaseCompleted(result);
}

// After a failed or cancelled purchase this popup stays open, so that the player can try again or
// choose the other way. After a success it closes first, and only then does the opener learn of it
// through onBoughtItNow.
void UIPointOfPurchasePopup::OnConfirmaionClosed(bool succeeded)
{
    if (!succeeded)
        return;
    Dismiss();
    context->onBoughtItNow();
}

void UIPointOfPurchasePopup::Dismiss()
{
    MenuManager::Instance().Close(*this, MenuManager::Options::None);
}

} // namespace glimmets
