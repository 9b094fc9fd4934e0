/*
 * Lets the player pick how many of one gummy to sell, then swaps them for soft currency. The plus,
 * minus and max buttons all go through Choose, which bounds the number by the holdings and
 * redraws. SellGummies pays, removes, saves and then chooses again, so that the screen matches
 * what is left. The gummy comes in through the menu's Context, which also carries the number sold
 * back out.
 */
#include "game/items/gummies/ui/UIGummySellPopup.h"

#include "engine/widgets/text/Label.h"
#include "game/data/Database.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/items/gummies/GummyManager.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/ItemIds.h"
#include "game/profile/User.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(UIGummySellPopup, MenuBase, "UI/Gummies/UIGummySellPopup");

void UIGummySellPopup::Describe(Type<UIGummySellPopup>& type)
{
    type.Field("gummySellButton", &UIGummySellPopup::gummySellButton);
    type.Field("sellMaxButton", &UIGummySellPopup::sellMaxButton);
    type.Field("increaseNbGummiesToSellButton", &UIGummySellPopup::increaseNbGummiesToSellButton);
    type.Field("decreaseNbGummiesToSellButton", &UIGummySellPopup::decreaseNbGummiesToSellButton);
    type.Field("gummyTitleLabel", &UIGummySellPopup::gummyTitleLabel);
    type.Field("gummyInfoLabel", &UIGummySellPopup::gummyInfoLabel);
    type.Field("nbGummiesToSellLabel", &UIGummySellPopup::nbGummiesToSellLabel);
    type.Field("gummySellValueLabel", &UIGummySellPopup::gummySellValueLabel);
    type.Method("IncreaseNbGummiesToSell", &UIGummySellPopup::IncreaseNbGummiesToSell);
    type.Method("DecreaseNbGummiesToSell", &UIGummySellPopup::DecreaseNbGummiesToSell);
    type.Method("IncreaseToMaxNbGummiesToSell", &UIGummySellPopup::IncreaseToMaxNbGummiesToSell);
    type.Method("SellGummies", &UIGummySellPopup::SellGummies);
    type.Method("Close", &UIGummySellPopup::Close);
}

void UIGummySellPopup::Show(const MenuContext&)
{
    const auto& definitions = Database::Instance().GetItem<GummiesDatabaseItem>();
    // Points into the database and owns nothing. It must be set before Choose, which counts the
    // holdings of this gummy through it.
    gummyData = &definitions.Gummies.at(ContextAs<Context>()->gummyId);
    gummyTitleLabel->SetText(gummyData->LocalizedRewardName());
    gummyInfoLabel->SetText(definitions.GetGummyInfoString(gummyData->Id));
    Choose(1);
}

int UIGummySellPopup::NbGummiesAvailable() const
{
    return GummyManager::Instance().GetNumGummies(gummyData->Id);
}

void UIGummySellPopup::Choose(int number)
{
    // With 3 owned, asking for 4 gives 3; with none owned, every request gives 0.
    nbGummiesToSell = std::clamp(number, 0, NbGummiesAvailable());
    UpdateUI();
}

void UIGummySellPopup::UpdateUI()
{
    const int available = NbGummiesAvailable();
    nbGummiesToSellLabel->SetText(Format("{0}/{1}", nbGummiesToSell, available));
    gummySellValueLabel->SetText(ToText(nbGummiesToSell * gummyData->SellValue, "N0", LocalizeUtils::Locale()));
    gummySellButton->SetIsEnabled(available > 0);
    increaseNbGummiesToSellButton->SetIsEnabled(nbGummiesToSell != available);
    sellMaxButton->SetIsEnabled(nbGummiesToSell != available);
    // Stops at 1, so taps on this button do not bring the number down to 0.
    decreaseNbGummiesToSellButton->SetIsEnabled(nbGummiesToSell > 1);
}

void UIGummySellPopup::SellGummies()
{
    // Counted again in case the holdings shrank after the choice. Payment and removal share this
    // number, so they cannot differ.
    const int number = std::min(nbGummiesToSell, NbGummiesAvailable());
    Game::user()->AddInventory(ItemIds::SoftCurrency, gummyData->SellValue * number, "Sold gummy " + gummyData->Id);
    for (int i = 0; i < number; ++i)
        GummyManager::Instance().RemoveGummy(gummyData->Id,
                                             Format("Sold gummy for {0} currency", gummyData->SellValue));
    // Comes after both the payment and the removal, so that one save covers the two.
    NetworkManager::BackgroundSavePlayer();
    // Adds up while the popup stays open: selling 2 and then 3 leaves 5.
    ContextAs<Context>()->nbGummiesRemoved += number;
    EventManager::NotifyEvent("DailyMissions.SellGummy");
    // After 4 of 10 are sold the label reads 1/6. After the last one it reads 0/0 and all four
    // buttons are disabled.
    Choose(1);
}

void UIGummySellPopup::Close()
{
    MenuManager::Instance().Close(*this);
}

} // namespace glimmets
