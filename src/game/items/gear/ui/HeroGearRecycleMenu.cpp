/*
 * Shows what selling or dismantling one piece of gear brings and costs, and sends the chosen
 * request to GearManager. A press locks its own button, the reply unlocks it, and a success closes
 * the menu through Dismiss, the same path as closing it by hand. Show must run first, because the
 * requests and the materials list all read the token it stores.
 */
#include "game/items/gear/ui/HeroGearRecycleMenu.h"

#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/items/gear/GearManager.h"
#include "game/items/gear/ui/GearIcon.h"
#include "game/items/gear/ui/GearsInventoryMenu.h"
#include "game/items/materials/Materials.h"
#include "game/ui/UIUtils.h"
#include "game/ui/buttons/ButtonLock.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(HeroGearRecycleMenu, MenuBase, "UI/Gear/HeroGearRecycleMenu");

void HeroGearRecycleMenu::Describe(Type<HeroGearRecycleMenu>& type)
{
    type.Field("gearName", &HeroGearRecycleMenu::gearName);
    type.Field("inStock", &HeroGearRecycleMenu::inStock);
    type.Field("sellPriceText", &HeroGearRecycleMenu::sellPriceText);
    type.Field("dismantleCostText", &HeroGearRecycleMenu::dismantleCostText);
    type.Field("gearIconLocator", &HeroGearRecycleMenu::gearIconLocator);
    type.Field("dismantleButton", &HeroGearRecycleMenu::dismantleButton);
    type.Field("sellButton", &HeroGearRecycleMenu::sellButton);
    type.Field("materialsGrid", &HeroGearRecycleMenu::materialsGrid);
    type.Field("materialPrefab", &HeroGearRecycleMenu::materialPrefab);
    type.Method("SellGearPiece", &HeroGearRecycleMenu::SellGearPiece);
    type.Method("DismantleGearPiece", &HeroGearRecycleMenu::DismantleGearPiece);
    type.Method("Dismiss", &HeroGearRecycleMenu::Dismiss);
}

void HeroGearRecycleMenu::Show(const MenuContext&)
{
    token = ContextAs<HeroGearRecycleMenuContext>()->gearToken;
    const GearManager& gear = GearManager::Instance();
    gearName->SetText(token->MetaData.LocalizedName());
    // The same menu object can be shown again for other gear, so the earlier icon has to go before
    // the new one is made under the same locator.
    UIUtils::ClearChildren(*gearIconLocator);
    GearIcon::Create(*token, *gearIconLocator);
    inStock->SetText(LocalizeUtils::GetString("GEAR_RECYCLE_IN_STOCK", token->Count));
    sellPriceText->SetText(std::to_string(gear.SellCatalogue.GetSoftCurrencyIncreaseForSell(token->VirtualItemID)));
    dismantleCostText->SetText(LocalizeUtils::GetString(
        "GEAR_DISMANTLE_COST", gear.DismantleCostCatalogue.GetSoftCurrencyCostForDismantle(token->VirtualItemID)));
    // Selling stays as a purchase under way has set it; dismantling waits for the workshop.
    dismantleButton->OnLock();
    DisplayMaterialsForDismantle();
}

void HeroGearRecycleMenu::DisplayMaterialsForDismantle()
{
    // Rows from an earlier visit are removed first, or the rewards of two pieces would be mixed.
    // Each reward entry then gives one icon, and an empty reward list leaves the grid empty.
    UIUtils::ClearChildren(*materialsGrid);
    const auto& definitions = Database::Instance().GetItem<MaterialDatabaseItem>();
    for (const MaterialRewardInfo& reward :
         GearManager::Instance().DismantleCostCatalogue.GetMaterialsRewardedForDismantle(token->VirtualItemID))
        Instantiate(materialPrefab, materialsGrid)->SetMainTexture(definitions.GetByID(reward.Id).GetTexture());
}

void HeroGearRecycleMenu::SellGearPiece()
{
    // Locked before the request goes out, so that a second press can't sell again while the first
    // is pending. The order matters too: a reply that came at once would unlock the button, and
    // locking it afterwards would leave it stuck.
    sellButton->OnLock();
    GearManager::Instance().SellGear("sell", token->VirtualItemID, {this, &HeroGearRecycleMenu::OnSellGearComplete});
}

void HeroGearRecycleMenu::DismantleGearPiece()
{
    // Locks before sending, for the same reasons as in SellGearPiece.
    dismantleButton->OnLock();
    GearManager::Instance().DismantleGear("dismantle", token->VirtualItemID,
                                          {this, &HeroGearRecycleMenu::OnDismantleGearComplete});
}

void HeroGearRecycleMenu::OnSellGearComplete(const GearResponsePayloadBase& payload)
{
    // The shared handler can't tell from the payload which request was answered, so each callback
    // passes its own button.
    OnRecycleComplete(*sellButton, payload);
}

void HeroGearRecycleMenu::OnDismantleGearComplete(const GearResponsePayloadBase& payload)
{
    OnRecycleComplete(*dismantleButton, payload);
}

// Only the button that was pressed comes back, and it comes back after a refusal or a cancel too, so that the player
// can try again; the screen is also kept a while for the next visit, which would find it still locked.
void HeroGearRecycleMenu::OnRecycleComplete(ButtonLock& pressed, const GearResponsePayloadBase& payload)
{
    pressed.OnUnlock();
    if (payload.Success)
        Dismiss();
}

void HeroGearRecycleMenu::Dismiss()
{
    // Runs on every way out, including leaving without a sale, so the inventory's lists are
    // rebuilt even when nothing changed. With no inventory menu to be found, the refresh is
    // skipped and this menu still closes.
    if (const auto inventory = MenuManager::Instance().GetFirst<GearsInventoryMenu>())
        inventory->RefreshGearSubLists();
    MenuManager::Instance().Close(*this);
}

} // namespace glimmets
