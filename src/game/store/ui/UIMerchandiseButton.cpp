/*
 * Fills one offer cell of the store and carries a click on it through to the end of the purchase.
 * Initialize may be called again with another offer, so a pending icon load and a running purchase
 * each remember the offer they began with. For game currency the confirmation popup opens first
 * and the purchase starts from its answer; for real money the purchase starts at once and the
 * popup only follows it. A result can therefore arrive before the popup does, and earlyResult
 * holds it until OnConfirmationShown passes it on.
 */
#include "game/store/ui/UIMerchandiseButton.h"

#include "engine/render/Texture.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/fx/audio/SoundManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/rewards/ui/IconSetter.h"
#include "game/store/ui/NotEnoughPopups.h"
#include "game/store/ui/UIPurchaseConfirmPopup.h"
#include "game/ui/UIUtils.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(UIMerchandiseButton, Component);

void UIMerchandiseButton::Describe(Type<UIMerchandiseButton>& type)
{
    type.Field("cashPrice", &UIMerchandiseButton::cashPrice);
    type.Field("inGameCurrencyPrice", &UIMerchandiseButton::inGameCurrencyPrice);
    type.Field("inGameCurrencyIconLocator", &UIMerchandiseButton::inGameCurrencyIconLocator);
    type.Field("amount", &UIMerchandiseButton::amount);
    type.Field("cashAmount", &UIMerchandiseButton::cashAmount);
    type.Field("igcAmount", &UIMerchandiseButton::igcAmount);
    type.Field("text", &UIMerchandiseButton::text);
    type.Field("icon", &UIMerchandiseButton::icon);
    type.Field("iconLocator", &UIMerchandiseButton::iconLocator);
    type.Field("sticker", &UIMerchandiseButton::sticker);
    type.Field("stickerText", &UIMerchandiseButton::stickerText);
    type.Field("unavailable", &UIMerchandiseButton::unavailable);
    type.Field("unavailableText", &UIMerchandiseButton::unavailableText);
    type.Method("OnItemClick", &UIMerchandiseButton::OnItemClick);
}

void UIMerchandiseButton::Initialize(OfferPtr value)
{
    offer = std::move(value);
    // A 3D icon is an object added for the previous offer. It has to go before LoadIcon runs,
    // because the load callback shows nothing while iconObject is set.
    if (iconObject)
    {
        iconObject->SetActive(false);
        Destroy(std::exchange(iconObject, nullptr));
    }
    const bool isShown = offer && offer->Has(PurchaseOffer::HasItems);
    // The steps below read the offer and its item 0, so a cell without either is hidden and left
    // before they run.
    GetObject().SetActive(isShown);
    if (!isShown)
        return;
    LoadIcon();
    amount->SetText(ToText(offer->GetItemForSale(0).Quantity, "N0", LocalizeUtils::Locale()));
    text->SetText(offer->GetDescriptionText());
    ShowPrice();
    ShowAvailability();
}

void UIMerchandiseButton::LoadIcon()
{
    // Hidden until the new asset is there, so that the previous offer's picture does not stand
    // beside the new text.
    icon->GetObject().SetActive(false);
    const std::string& path = offer->Icon3dName().empty() ? offer->IconName() : offer->Icon3dName();
    AssetsRegistrar::LoadAsset(this, path, {this, [this, wanted = offer] {
                                                // The load may end after the cell has moved on. If
                                                // it was filled with offer A and then B, the
                                                // callback for A finds offer == B and wanted == A
                                                // and shows nothing. The iconObject test keeps a
                                                // second load for the same offer from adding a
                                                // second 3D icon.
                                                if (offer == wanted && !iconObject)
                                                    ShowIcon();
                                            }});
}

void UIMerchandiseButton::ShowIcon()
{
    if (!offer->Icon3dName().empty())
    {
        iconObject = UIUtils::AddChild(iconLocator->GetTransform(), VAMAPI::GetAsset<SceneObject>(offer->Icon3dName()));
        return;
    }
    icon->SetMainTexture(VAMAPI::GetAsset<Texture>(offer->IconName()));
    icon->GetObject().SetActive(true);
}

// Shows at most one of the two price blocks: with no known price both stay hidden, otherwise the
// kind of money decides.
void UIMerchandiseButton::ShowPrice() const
{
    const bool hasPrice = offer->Has(PurchaseOffer::HasPrice);
    cashPrice->SetActive(hasPrice && offer->IsForRealMoney());
    inGameCurrencyPrice->SetActive(hasPrice && !offer->IsForRealMoney());
    (offer->IsForRealMoney() ? cashAmount : igcAmount)->SetText(offer->PriceString());
    if (inGameCurrencyPrice->ActiveSelf())
        inGameCurrencyIconLocator->SetIcon(offer->PriceCurrency());
}

void UIMerchandiseButton::ShowAvailability() const
{
    const bool isReady = offer->Has(PurchaseOffer::ReadyForPurchase);
    // The promotion shows only while the offer can be bought, so it never appears together with
    // the unavailable notice.
    sticker->SetActive(isReady && offer->PromoText());
    stickerText->SetText(offer->PromoText().value_or(""));
    unavailable->SetActive(!isReady);
    unavailableText->SetText(LocalizeUtils::GetString("STORE_UNAVAILABLE"));
    // OnItemClick does not ask for readiness itself; it relies on the buttons being switched here
    // whenever the offer changes.
    SetButtonIsEnabled(isReady);
}

void UIMerchandiseButton::SetButtonIsEnabled(bool isEnabled) const
{
    for (const Handle<UIButton>& button : GetComponents<UIButton>())
        button->SetIsEnabled(isEnabled);
}

// Real money passes unchecked, as the profile holds no balance for it. In game currency a price
// equal to the balance is enough: 50 against 50 passes, while 50 against 49 opens a popup and
// gives false.
bool UIMerchandiseButton::CheckBalance() const
{
    if (offer->IsForRealMoney() || offer->Price() <= float(Game::user()->GetInventoryAmount(offer->PriceCurrency())))
        return true;
    if (offer->PriceCurrencyType() == ECurrencyType::InGame_Hard)
        MenuManager::Instance().Push<UINotEnoughHCPopup>(MenuManager::Options::None);
    else
        UINotEnoughPopup::Open(offer->PriceCurrency());
    return false;
}

void UIMerchandiseButton::OnItemClick()
{
    // One purchase at a time for each cell: further clicks do nothing until OnConfirmationClosed
    // clears this.
    if (offerBeingBought)
        return;
    if (SoundManager::Exists())
        SoundManager::Instance().PlayClick();
    if (!CheckBalance())
        return;
    // Set before OnPurchaseConfirmed can run, since that returns at once when no offer is being
    // bought.
    offerBeingBought = offer;
    // Forgets the popup of the last purchase, so that a result arriving before the new one is
    // shown goes to earlyResult.
    confirmationPopup = nullptr;
    using State = UIPurchaseConfirmPopup::State;
    const auto context = std::make_shared<UIPurchaseConfirmPopup::PurchasePopupContext>(
        offer->GetItemForSale(0), offer->IsForRealMoney() ? State::Waiting : State::Confirming);
    if (!offer->IsForRealMoney())
        context->price = PurchaseOffer::Item{offer->PriceCurrency(), int(offer->Price())};
    context->onConfirmed = {this, &UIMerchandiseButton::OnPurchaseConfirmed};
    context->onClosed = {this, &UIMerchandiseButton::OnConfirmationClosed};
    // Real money skips the question, which is why the popup's context began as Waiting above.
    if (offer->IsForRealMoney())
        OnPurchaseConfirmed();
    MenuManager::Instance().Push<UIPurchaseConfirmPopup>(context, MenuManager::Options::None,
                                                         {this, &UIMerchandiseButton::OnConfirmationShown});
}

void UIMerchandiseButton::OnPurchaseConfirmed()
{
    // A confirmation that comes after its popup has closed buys nothing.
    if (!offerBeingBought)
        return;
    // A purchase that does not start is reported as failed, so that the popup leaves its waiting
    // state.
    if (!offerBeingBought->StartPurchase({this, &UIMerchandiseButton::OnPurchaseComplete}, "Store Purchase"))
        OnPurchaseComplete(PurchaseOffer::EResult::Failed);
}

void UIMerchandiseButton::OnConfirmationShown(Handle<UIPurchaseConfirmPopup> popup)
{
    confirmationPopup = popup;
    // Hands over a result that was already there and resets the store for the next purchase. If
    // none has come, the value is Unkown, which PurchaseCompleted ignores, and the popup keeps its
    // state.
    OnPurchaseComplete(std::exchange(earlyResult, PurchaseOffer::EResult::Unkown));
}

void UIMerchandiseButton::OnPurchaseComplete(PurchaseOffer::EResult result)
{
    if (confirmationPopup)
        confirmationPopup->PurchaseCompleted(result);
    else
        earlyResult = result;
}

void UIMerchandiseButton::OnDestroy()
{
    AssetsRegistrar::UnloadBucket(this);
}

} // namespace glimmets
