#pragma once

#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/store/PurchaseOffer.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class UIPurchaseConfirmPopup;

struct UIPointOfPurchasePopupContext : MenuContextData
{
    std::string insufficientItemId;
    int requiredAmount = 0;
    /// Called once the player has bought what was missing.
    Callback onBoughtItNow;
};

/// Offers two ways out when the player is short of stamina or soft currency. It does not open for one who has enough.
class UIPointOfPurchasePopup : public MenuBase
{
public:
    static void Describe(Type<UIPointOfPurchasePopup>& type);

    Routine OnPrepare(MenuContext contextData, Callback doAbort) override;
    void Show(const MenuContext& contextData) override;
    void OnTopButtonClick();
    void OnBottomButtonClick();
    void Dismiss();

private:
    bool IsForStamina() const;
    void SetAlertText(const char* formatKey);
    void ShowStaminaOptions();
    void ShowSoftCurrencyOptions();
    /// The first offer that gives more than is missing; null without one.
    OfferPtr FindCheapestOfferThatWorks(const std::string& groupName) const;
    void StartExchange(Handle<UIPurchaseConfirmPopup> popup);
    void OnPurchaseComplete(PurchaseOffer::EResult result);
    void OnConfirmaionClosed(bool succeeded);

    Handle<Label> alertLabel, topTitleLabel, topDetailsLabel, topButtonLabel, bottomTitleLabel, bottomDetailsLabel,
        bottomButtonLabel, bottomButtonCostLabel, simpleBottomButtonLabel;
    Handle<SpriteWidget> topIcon, bottomIcon;
    Handle<SceneObject> bottomHalf, bottomButton, simpleBottomButton;
    std::shared_ptr<UIPointOfPurchasePopupContext> context;
    OfferPtr buyItNowOffer;
    Handle<UIPurchaseConfirmPopup> confirmationPopup;
    int insufficientAmount = 0;
};

} // namespace glimmets
