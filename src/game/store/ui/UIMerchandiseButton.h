#pragma once

#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/store/PurchaseOffer.h"

namespace glimmets
{

class IconSetter;
class UIPurchaseConfirmPopup;

/// One offer in the store. A click checks the player's means and leads through the purchase.
class UIMerchandiseButton : public Component
{
public:
    static void Describe(Type<UIMerchandiseButton>& type);

    /// Hides the cell for no offer, or for one whose items are not known.
    void Initialize(OfferPtr value);
    void OnItemClick();
    void SetButtonIsEnabled(bool isEnabled) const;

private:
    void OnDestroy() override;
    void LoadIcon();
    void ShowIcon();
    void ShowPrice() const;
    void ShowAvailability() const;
    /// Tells the player when they cannot pay.
    bool CheckBalance() const;
    void OnPurchaseConfirmed();
    void OnConfirmationShown(Handle<UIPurchaseConfirmPopup> popup);
    void OnPurchaseComplete(PurchaseOffer::EResult result);
    void OnConfirmationClosed() { offerBeingBought = nullptr; }

    Handle<SceneObject> cashPrice, inGameCurrencyPrice, iconLocator, sticker, unavailable;
    Handle<IconSetter> inGameCurrencyIconLocator;
    Handle<Label> amount, cashAmount, igcAmount, text, stickerText, unavailableText;
    Handle<TextureWidget> icon;

    OfferPtr offer;
    Handle<SceneObject> iconObject;
    /// From the click until the popup closes. The cell may be given another offer meanwhile.
    OfferPtr offerBeingBought;
    Handle<UIPurchaseConfirmPopup> confirmationPopup;
    /// An outcome that came before the popup was there to show it.
    PurchaseOffer::EResult earlyResult = PurchaseOffer::EResult::Unkown;
};

} // namespace glimmets
