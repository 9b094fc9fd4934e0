/*
 * Shows the popups for a player who cannot afford something. One picks its texts from a table by
 * the currency that is short, and the other leads on to the store's hard currency section. Both
 * are opened and closed through the MenuManager.
 */
#include "game/store/ui/NotEnoughPopups.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/store/ui/UIStore.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{

struct Advice
{
    ECurrencyType currency;
    const char* header;
    const char* details;
};

// Show searches this table by currency, so a further currency needs just another row with its two
// text keys.
constexpr Advice Advices[] = {
    {ECurrencyType::InGame_Soft, "INCOMPLETE_PURCHASE_SOFT_ALERT", "INCOMPLETE_PURCHASE_SOFT_INFO"},
    {ECurrencyType::InGame_Event, "INCOMPLETE_PURCHASE_EVENT_ALERT", "INCOMPLETE_PURCHASE_EVENT_INFO"},
    {ECurrencyType::Stamina_Event, "INSUFFICIENT_EVENT_STAMINA_ALERT", "INSUFFICIENT_EVENT_STAMINA_INFO"},
};

} // namespace

REGISTER_MENU(UINotEnoughPopup, MenuBase, "UI/Store/NotEnoughPopup");
REGISTER_MENU(UINotEnoughHCPopup, MenuBase, "UI/Store/NotEnoughGemsPopup");

void UINotEnoughPopup::Describe(Type<UINotEnoughPopup>& type)
{
    type.Field("headerLabel", &UINotEnoughPopup::headerLabel);
    type.Field("detailsLabel", &UINotEnoughPopup::detailsLabel);
    type.Method("Dismiss", &UINotEnoughPopup::Dismiss);
}

void UINotEnoughPopup::Open(const std::string& currencyId)
{
    // The context carries the currency to Show, which reads its PriceCurrencyType to choose the
    // texts.
    MenuManager::Instance().Push<UINotEnoughPopup>(std::make_shared<Context>(currencyId), MenuManager::Options::None);
}

void UINotEnoughPopup::Show(const MenuContext&)
{
    const Advice* advice = std::ranges::find(Advices, ContextAs<Context>()->PriceCurrencyType, &Advice::currency);
    // A currency without a row, such as RealMoney, leaves both labels as they were. The end
    // pointer must not be read.
    if (advice == std::end(Advices))
        return;
    headerLabel->SetText(LocalizeUtils::GetString(advice->header));
    detailsLabel->SetText(LocalizeUtils::GetString(advice->details));
}

void UINotEnoughPopup::Dismiss()
{
    MenuManager::Instance().Close(*this);
}

void UINotEnoughHCPopup::Describe(Type<UINotEnoughHCPopup>& type)
{
    type.Method("Dismiss", &UINotEnoughHCPopup::Dismiss);
    type.Method("OnThaksClicked", &UINotEnoughHCPopup::OnThaksClicked);
}

void UINotEnoughHCPopup::Dismiss()
{
    MenuManager::Instance().Close(*this, MenuManager::Options::None);
}

void UINotEnoughHCPopup::OnThaksClicked()
{
    // Closes this popup before the store is opened, so that it does not remain among the open
    // menus.
    Dismiss();
    MenuManager::Instance().PushOrReplace<UIStore>(std::make_shared<UIStore::Context>(UIStore::HardCurrencyGroup));
}

} // namespace glimmets
