// What the player is told when a price is more than they have.
#pragma once

#include "engine/widgets/text/Label.h"
#include "game/profile/Wallet.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

/// Says how the missing currency is earned.
class UINotEnoughPopup : public MenuBase
{
public:
    struct Context : MenuContextData
    {
        explicit Context(const std::string& currencyId)
            : PriceCurrencyType(Wallet::GetCurrencyTypeForInventoryId(currencyId)), PriceCurrency(currencyId)
        {
        }

        ECurrencyType PriceCurrencyType;
        std::string PriceCurrency;
    };

    static void Describe(Type<UINotEnoughPopup>& type);
    /// Pushes it over the current menu.
    static void Open(const std::string& currencyId);

    void Show(const MenuContext& context) override;
    /// Not kept, so that each opening starts from the template's texts.
    float GetSecondsUntilTokenClean() const override { return -1; }
    void Dismiss();

private:
    Handle<Label> headerLabel, detailsLabel;
};

/// Leads to the store's hard currency.
class UINotEnoughHCPopup : public MenuBase
{
public:
    static void Describe(Type<UINotEnoughHCPopup>& type);

    void Show(const MenuContext&) override {}
    void Dismiss();
    void OnThaksClicked();
};

} // namespace glimmets
