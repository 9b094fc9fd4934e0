/*
 * Sells additional gummy slots and warns when the player has more gummies than slots. The purchase
 * popup only writes the choice into its context; once it has closed, ClosePopup hands that context
 * to the open UIGummySelect, which pays and adds the slots. The full-inventory popup leads either
 * to improving heroes or to that same purchase, and opens the gummy screen first so that something
 * is there to carry the choice out.
 */
#include "game/items/gummies/ui/GummyCapacity.h"

#include "engine/widgets/text/Label.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/list/HeroImprovePanel.h"
#include "game/items/gummies/GummiesDatabaseItem.h"
#include "game/items/gummies/GummyManager.h"
#include "game/items/gummies/ui/UIGummySelect.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(UIAddGummyInventory, MenuBase, "UI/Gummies/UIAddGummyInventory");
REGISTER_MENU(UIFullInventoryPopup, MenuBase, "UI/Gummies/UIFullInventoryPopup");
REGISTER_TYPE(UIAddGummyInventoryButton, Component);
REGISTER_TYPE(UIOverflowGummyAlert, Component);

void UIAddGummyInventory::Describe(Type<UIAddGummyInventory>& type)
{
    type.Field("buttonLabel", &UIAddGummyInventory::buttonLabel);
    type.Field("costLabel", &UIAddGummyInventory::costLabel);
    type.Method("PurchaseWithSoftCurrency", &UIAddGummyInventory::PurchaseWithSoftCurrency);
    type.Method("PurchaseWithHardCurrency", &UIAddGummyInventory::PurchaseWithHardCurrency);
    type.Method("ClosePopup", &UIAddGummyInventory::ClosePopup);
}

void UIAddGummyInventory::Open()
{
    // The fresh context starts with NONE, so closing the popup without a choice buys nothing.
    MenuManager::Instance().PushIfNoneExist<UIAddGummyInventory>(std::make_shared<AddGummyInventoryContext>(), false);
}

void UIAddGummyInventory::Show(const MenuContext&)
{
    // The same increment that UIGummySelect adds on a purchase, so the label and the result agree.
    buttonLabel->SetText(LocalizeUtils::GetString("ADD_GUMMY_SLOT", UIGummySelect::INVENTORY_INCREMENT));
    costLabel->SetText(ToText(Database::Instance().GetItem<GummiesDatabaseItem>().AddGummyInventoryCost, "N0",
                              LocalizeUtils::Locale()));
}

void UIAddGummyInventory::PurchaseWithSoftCurrency()
{
    // Nothing is charged here and the popup stays open; ClosePopup has to follow for the choice to
    // take effect.
    ContextAs<AddGummyInventoryContext>()->purchaseType = AddGummyInventoryContext::EPurchaseMethod::SOFT_CURRENCY;
}

void UIAddGummyInventory::PurchaseWithHardCurrency()
{
    ContextAs<AddGummyInventoryContext>()->purchaseType = AddGummyInventoryContext::EPurchaseMethod::HARD_CURRENCY;
}

void UIAddGummyInventory::ClosePopup()
{
    // The callback captures the context's shared pointer and not the popup, so the choice is still
    // there after the popup has gone. Without an open gummy screen the choice is dropped.
    MenuManager::Instance().Close(*this, MenuManager::Options::Animated,
                                  [choice = ContextAs<AddGummyInventoryContext>()] {
                                      if (const auto screen = MenuManager::Instance().GetFirst<UIGummySelect>())
                                          screen->ProcessAddInventoryContext(*choice);
                                  });
}

void UIAddGummyInventoryButton::Describe(Type<UIAddGummyInventoryButton>& type)
{
    type.Method("OnAddPressed", &UIAddGummyInventoryButton::OnAddPressed);
}

void UIFullInventoryPopup::Describe(Type<UIFullInventoryPopup>& type)
{
    type.Method("GoToImprove", &UIFullInventoryPopup::GoToImprove);
    type.Method("GoToAddSlots", &UIFullInventoryPopup::GoToAddSlots);
}

void UIFullInventoryPopup::GoToImprove()
{
    MenuManager::Instance().Close(*this, MenuManager::Options::Animated,
                                  [] { MenuManager::Instance().Push<HeroImprovePanel>(); });
}

void UIFullInventoryPopup::GoToAddSlots()
{
    // The steps are chained: this popup closes, the gummy screen opens, and the purchase popup
    // comes on top of it from the last callback.
    MenuManager::Instance().Close(*this, MenuManager::Options::Animated, [] {
        MenuManager::Instance().PushIfNoneExist<UIGummySelect>({}, true, [] { UIAddGummyInventory::Open(); });
    });
}

void UIOverflowGummyAlert::Describe(Type<UIOverflowGummyAlert>& type)
{
    type.Method("OpenFullInventoryPopup", &UIOverflowGummyAlert::OpenFullInventoryPopup);
}

void UIOverflowGummyAlert::UpdateAlert()
{
    // Exactly as many gummies as slots is no overflow and hides the alert. As this switches off
    // its own object, callers have to look for it among inactive objects too, and have to call
    // again after the counts change.
    GetObject().SetActive(GummyManager::Instance().GetNumOverflowGummies() > 0);
}

void UIOverflowGummyAlert::OpenFullInventoryPopup()
{
    MenuManager::Instance().PushIfNoneExist<UIFullInventoryPopup>({}, false);
}

} // namespace glimmets
