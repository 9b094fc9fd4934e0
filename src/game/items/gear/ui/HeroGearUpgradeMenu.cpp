/*
 * Shows a piece of gear with the price of its next level, sends the upgrade request and celebrates
 * the result. The shared context carries the state: Show takes it, a successful reply puts the
 * upgraded token into it, and DisplayMenuElements draws everything from it. The reply handler
 * holds the context itself, so the hero's worn gear is updated even when the menu has gone. An
 * active detail menu is refreshed after an upgrade and again when this menu hides.
 */
#include "game/items/gear/ui/HeroGearUpgradeMenu.h"

#include "engine/widgets/text/Label.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/core/Actor.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/HeroLookup.h"
#include "game/items/gear/GearDataComponent.h"
#include "game/items/gear/GearManager.h"
#include "game/items/gear/ui/GearIcon.h"
#include "game/items/gear/ui/GearStatsPanels.h"
#include "game/items/gear/ui/GearUpgradeAnimController.h"
#include "game/items/gear/ui/HeroGearDetailMenu.h"
#include "game/items/gear/ui/HeroGearUpgradeMaterialsPanel.h"
#include "game/net/boot/Game.h"
#include "game/profile/ItemIds.h"
#include "game/profile/User.h"
#include "game/ui/UIUtils.h"
#include "game/ui/buttons/ButtonLock.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

using namespace Reporting;

REGISTER_MENU(HeroGearUpgradeMenu, MenuBase, "UI/Gear/HeroGearUpgradeMenu");

void HeroGearUpgradeMenu::Describe(Type<HeroGearUpgradeMenu>& type)
{
    type.Field("gearName", &HeroGearUpgradeMenu::gearName);
    type.Field("equippedText", &HeroGearUpgradeMenu::equippedText);
    type.Field("gearIconLocator", &HeroGearUpgradeMenu::gearIconLocator);
    type.Field("upgradeButton", &HeroGearUpgradeMenu::upgradeButton);
    type.Field("upgradeCostText", &HeroGearUpgradeMenu::upgradeCostText);
    type.Field("costColor", &HeroGearUpgradeMenu::costColor);
    type.Field("gearUpgradeAnimController", &HeroGearUpgradeMenu::gearUpgradeAnimController);
    type.Field("materialsPanel", &HeroGearUpgradeMenu::materialsPanel);
    type.Field("statsPanel", &HeroGearUpgradeMenu::statsPanel);
    type.Method("UpgradeGearLevel", &HeroGearUpgradeMenu::UpgradeGearLevel);
    type.Method("UpgradeNext", &HeroGearUpgradeMenu::UpgradeNext);
    type.Method("Dismiss", &HeroGearUpgradeMenu::Dismiss);
}

void HeroGearUpgradeMenu::Show(const MenuContext&)
{
    // The pointer also identifies this opening of the menu: a reply compares it with the context
    // it was sent from.
    context = ContextAs<HeroGearUpgradeMenuContext>();
    equippedText->SetText(LocalizeUtils::GetString(context->gearEquipped ? "GEAR_EQUIPPED" : "GEAR_UNEQUIPPED"));
    DisplayMenuElements();
}

MenuContext HeroGearUpgradeMenu::Hide()
{
    RefreshDetailPanels();
    return MenuBase::Hide();
}

void HeroGearUpgradeMenu::DisplayMenuElements()
{
    // This reference is good only until context->gearToken is replaced, so it must not be kept
    // beyond the redraw.
    const GearToken& token = *context->gearToken;
    gearUpgradeAnimController->SetGearLevel(token.Level);
    gearUpgradeAnimController->SetStatCount(int(token.MetaData.ModifierInfo.size()));
    gearName->SetText(token.MetaData.LocalizedName());
    UIUtils::ClearChildren(*gearIconLocator);
    const Handle<Actor> hero = HeroGearDetailMenu::HeroOnStage(context->actor, context->heroTag);
    // A hero on the stage gives its current element. Without one, the icon falls back to the base
    // element from the hero's definition, so the menu also works with no actor.
    GearIcon::Create(token, *gearIconLocator, context->gearEquipped,
                     hero ? hero->Data().Get<ElementDataComponent>().GetElement()
                          : HeroLookup::BaseElement(HeroLookup::Definition(context->heroTag)));
    statsPanel->Show(token);
    // Must come before RefreshUpgradeButton, which asks these rows whether the materials suffice
    // and would otherwise judge the gear shown before.
    materialsPanel->ResetMaterialData(token);
    RefreshUpgradeButton();
}

void HeroGearUpgradeMenu::RefreshUpgradeButton()
{
    const GearToken& token = *context->gearToken;
    const int upgradeCost =
        GearManager::Instance().UpgradeCostCatalogue.GetSoftCurrencyCostRequiredForUpgrade(token.VirtualItemID);
    // Having exactly the price is enough: 500 coins against a cost of 500 counts as affordable.
    const bool affordable = Game::user()->GetInventoryAmount(ItemIds::SoftCurrency) >= upgradeCost;
    upgradeCostText->SetText(std::to_string(upgradeCost));
    UIUtils::ColorizeAmount(costColor, affordable);
    // The level test can't be dropped. Gear at MaxGearLevel has no material rows, so the materials
    // test passes, and coins alone would then unlock the button.
    const bool isReady =
        token.Level < GearData::MaxGearLevel && affordable && materialsPanel->DoesPlayerHaveEnoughMaterials();
    isReady ? upgradeButton->OnUnlock() : upgradeButton->OnLock();
    materialsPanel->SetMaterialNeededText(isReady);
}

void HeroGearUpgradeMenu::UpgradeGearLevel()
{
    // The menu may have been closed, or opened for other gear, by the time the reply comes.
    const auto onUpgradeGearComplete = [menu = Handle<HeroGearUpgradeMenu>(*this),
                                        opened = context](const UpgradeGearTokenResponsePayload& payload) {
        // The token is looked up by the name in the reply, not taken from the one sent. A refusal,
        // or gear that can't be found, leaves the context, the actor and the menu untouched.
        const GearTokenPtr upgraded = GearManager::Instance().TryGetPlayerGearToken(payload.gearVirtualItemName);
        if (!payload.Success || !upgraded)
            return;
        // The exchange moves the context on to the upgraded gear and keeps the old token, which
        // the swap on the actor still needs.
        const GearTokenPtr old = std::exchange(opened->gearToken, upgraded);
        // Only worn gear on a hero who is on the stage has anything to swap.
        if (const Handle<Actor> hero = HeroGearDetailMenu::HeroOnStage(opened->actor, opened->heroTag);
            opened->gearEquipped && hero)
            hero->Data().Get<GearDataComponent>().EquipGearAndUnequip(old, upgraded);
        // A menu now holding another context must not play this result, although the steps above
        // have already taken effect.
        if (menu && menu->context == opened)
            menu->PlayUpgradeEvent(payload.isLucky);
    };
    // A copy of the id, which stays good even if a reply replaces the token that it came from.
    const std::string gearId = context->gearToken->VirtualItemID;
    if (context->gearEquipped)
        GearManager::Instance().UpgradeGearEquipped("upgrade", context->heroTag, gearId, onUpgradeGearComplete);
    else
        GearManager::Instance().UpgradeGearNotEquipped("upgrade", gearId, onUpgradeGearComplete);
    // Sent along with the request, whatever its outcome. The report in PlayUpgradeEvent follows
    // only a successful upgrade.
    Report("gear_upgrade", {MenuZRVObject(), PlayerStatsZRVObject()});
}

void HeroGearUpgradeMenu::PlayUpgradeEvent(bool isLucky)
{
    Report("gear_upgrade");
    // Comes before the check below, so that the detail menu is brought up to date even when this
    // one is inactive and plays nothing.
    RefreshDetailPanels();
    if (!IsActiveAndEnabled())
        return;
    // Gives the animation controller the new level and stat count before its animations are
    // prepared.
    DisplayMenuElements();
    gearUpgradeAnimController->PrepAnimations();
    // Luck applies to the whole upgrade, so each stat gets the same flag: gear with three
    // modifiers sets it for stats 0, 1 and 2.
    for (int stat = 0; stat < std::ssize(context->gearToken->MetaData.ModifierInfo); ++stat)
        gearUpgradeAnimController->SetLuckyBool(isLucky, stat);
}

void HeroGearUpgradeMenu::RefreshDetailPanels() const
{
    if (const auto detailMenu = MenuManager::Instance().GetFirst<HeroGearDetailMenu>();
        detailMenu && detailMenu->IsActiveAndEnabled())
        detailMenu->RefreshMenusAndSlots(context->gearToken->SlotNumber);
}

void HeroGearUpgradeMenu::UpgradeNext()
{
    gearUpgradeAnimController->UpgradeEventsComplete();
}

void HeroGearUpgradeMenu::Dismiss()
{
    MenuManager::Instance().Close(*this);
}

} // namespace glimmets
