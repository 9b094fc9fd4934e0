/*
 * Keeps the worn panel, the compare panel and the slot icons in step with one selected slot, and
 * sends equip and unequip requests. Its state lives in a shared context, and
 * ChangeSlotAndUpdatePanels is the central step that looks up the worn gear and redraws around it.
 * Requests go to GearManager with a completion from WearOnSuccess, which updates the actor and
 * then either this menu or just the hero's gear panel. Comparisons run as a routine, of which at
 * most one is active.
 */
#include "game/items/gear/ui/HeroGearDetailMenu.h"

#include "game/actors/core/Actor.h"
#include "game/actors/creation/ActorManager.h"
#include "game/assets/VAMAPI.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/portal/PortalHeroVisualization.h"
#include "game/heroes/portal/PortalStage.h"
#include "game/items/gear/GearDataComponent.h"
#include "game/items/gear/GearManager.h"
#include "game/items/gear/ui/GearIcon.h"
#include "game/items/gear/ui/GearInfoPanels.h"
#include "game/items/gear/ui/GearsInventoryMenu.h"
#include "game/items/gear/ui/HeroGearAddOrRemovePopup.h"
#include "game/items/gear/ui/HeroGearPanel.h"
#include "game/items/gear/ui/UIGearSlot.h"
#include "game/ui/UIUtils.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

using namespace Reporting;

REGISTER_MENU(HeroGearDetailMenu, MenuBase, "UI/Gear/HeroGearDetailMenu");

void HeroGearDetailMenu::Describe(Type<HeroGearDetailMenu>& type)
{
    type.Field("heroGearEquipPanelPrefab", &HeroGearDetailMenu::heroGearEquipPanelPrefab);
    type.Field("heroGearComparePrefab", &HeroGearDetailMenu::heroGearComparePrefab);
    type.Field("equipFXPrefabLocation", &HeroGearDetailMenu::equipFXPrefabLocation);
    type.Field("fxLocator", &HeroGearDetailMenu::fxLocator);
    type.Field("playFXDelayTime", &HeroGearDetailMenu::playFXDelayTime);
    type.Field("comparePanelOutDelay", &HeroGearDetailMenu::comparePanelOutDelay);
}

Handle<Actor> HeroGearDetailMenu::HeroOnStage(Handle<Actor>& held, const std::string& heroTag)
{
    // A discarded actor waits in the cache for its next use, unregistered until then.
    if (ActorManager::Instance().IsRegistered(held) && held->Tag() == heroTag)
        return held;
    // Falls back on the actor now on the stage, but only if its tag matches. Otherwise the handle
    // is cleared, so callers must be ready for null.
    const auto& stage = PortalStage::Instance().HeroVisualizer;
    held = stage && stage->ActorTag() == heroTag ? stage->GetActor() : nullptr;
    return held;
}

void HeroGearDetailMenu::Show(const MenuContext&)
{
    GetObject().SetActive(true);
    // The context and the hero's name must be in place before the slot changes, because the lookup
    // of worn gear and Hero() read them.
    context = ContextAs<HeroGearDetailContext>();
    heroName = context->heroTag;
    ChangeSlotAndUpdatePanels(context->slot);
    MenuManager::Instance().PushIfNoneExist<GearsInventoryMenu>(
        std::make_shared<GearsInventoryMenu::GearsInventoryContext>(context->slot), false);
}

MenuContext HeroGearDetailMenu::Hide()
{
    // Position 0 is also what GetIconPositionSelected gives when nothing is worn or compared.
    InspectSlot(0);
    RefreshGearPanel();
    // Also stops a pending comparison, which could otherwise create its panel after the menu is
    // hidden.
    DestroyComparePanel();
    DiscardObjectOf(std::exchange(heroGearEquippedPanel, nullptr));
    UIUtils::ClearChildren(*fxLocator);
    GetObject().SetActive(false);
    return MenuBase::Hide();
}

void HeroGearDetailMenu::ChangeSlotAndUpdatePanels(int slot)
{
    context->slot = slot;
    context->tokenEquippedGear = GearManager::Instance().GetGearTokenEquippedForSlot(slot, heroName);
    // The old comparison has to go before InspectSlot below, since GetIconPositionSelected would
    // still report the compared position while that panel exists.
    DestroyComparePanel();
    DisplayEquippedPanel();
    InspectSlot(GetIconPositionSelected());
    SetIconAnimations();
}

void HeroGearDetailMenu::RefreshMenusAndSlots(int slot)
{
    // Sets up the slots first, so that the selection animation started by the slot change lands on
    // the icons as they are afterwards.
    RefreshGearPanel();
    ChangeSlotAndUpdatePanels(slot);
    if (const auto inventory = MenuManager::Instance().GetFirst<GearsInventoryMenu>())
        inventory->RefreshGearSubLists();
}

void HeroGearDetailMenu::RefreshGearPanel()
{
    if (context->gearPanel)
        context->gearPanel->SetUpGearSlots();
}

void HeroGearDetailMenu::DisplayEquippedPanel()
{
    if (!context->tokenEquippedGear)
        return DiscardObjectOf(std::exchange(heroGearEquippedPanel, nullptr));
    const Handle<Actor> hero = Hero();
    if (!hero)
        return DiscardObjectOf(std::exchange(heroGearEquippedPanel, nullptr));
    // An existing panel is reused and only shown with the new token.
    if (!heroGearEquippedPanel)
        heroGearEquippedPanel = Instantiate(heroGearEquipPanelPrefab, GetTransform());
    heroGearEquippedPanel->Show(hero, context->tokenEquippedGear);
}

void HeroGearDetailMenu::DisplayComparePanel(const GearTokenPtr& token)
{
    // The inventory can be scrolled to another slot's page without a tap on its tab.
    if (token->SlotNumber != context->slot)
        ChangeSlotAndUpdatePanels(token->SlotNumber);
    // Of several quick taps, only the last gets a panel: a routine still waiting for the old panel
    // to leave is stopped here. After a change of slot there is no old panel, so the new one
    // appears without the delay.
    comparing.Stop();
    comparing = StartRoutine(AnimateComparePanel(token));
}

// Takes the token by value because the routine goes on after the caller's reference may have
// ended.
Routine HeroGearDetailMenu::AnimateComparePanel(GearTokenPtr token)
{
    if (heroGearComparePanel)
    {
        heroGearComparePanel->AnimateComparePanel(false);
        co_await Seconds(comparePanelOutDelay);
    }
    CreateNewPanel(token);
}

void HeroGearDetailMenu::CreateNewPanel(const GearTokenPtr& token)
{
    // Removes the old panel even if no hero is found, in which case the comparison ends with none.
    DiscardObjectOf(std::exchange(heroGearComparePanel, nullptr));
    const Handle<Actor> hero = Hero();
    if (!hero)
        return;
    heroGearComparePanel = Instantiate(heroGearComparePrefab, GetTransform());
    heroGearComparePanel->Show(hero, context->tokenEquippedGear, token);
    InspectSlot(GetIconPositionSelected());
}

void HeroGearDetailMenu::DestroyComparePanel()
{
    comparing.Stop();
    DiscardObjectOf(std::exchange(heroGearComparePanel, nullptr));
}

// Worn positions run from 1 to NumGearSlots and compared ones follow them. With four slots, slot 2
// is position 2 when worn and 6 when compared; with neither, the result is 0.
int HeroGearDetailMenu::GetIconPositionSelected() const
{
    if (heroGearComparePanel)
        return context->slot + GearData::NumGearSlots;
    return context->tokenEquippedGear ? context->slot : 0;
}

void HeroGearDetailMenu::InspectSlot(int position)
{
    if (const auto heroDetailMenu = MenuManager::Instance().GetFirst<HeroDetailMenu>())
        heroDetailMenu->InspectSlot(position);
}

void HeroGearDetailMenu::SetIconAnimations()
{
    if (!context->gearPanel)
        return;
    // Counts slots without an icon too, as the increment comes before the icon test. If slot 1 has
    // no icon, the next one is still number 2.
    int number = 0;
    for (const auto& slot : context->gearPanel->gearSlots)
        if (++number; slot->GetIcon())
            slot->GetIcon()->SetIconSelectedAnimation(number == context->slot);
}

void HeroGearDetailMenu::EquipGearToken(const GearTokenPtr& token)
{
    // Looks up the token's own slot instead of using the context's worn token, which belongs to
    // the selected slot.
    const GearTokenPtr worn = GearManager::Instance().GetGearTokenEquippedForSlot(token->SlotNumber, heroName);
    if (!worn)
        return GearManager::Instance().EquipGear("equip", heroName, token->VirtualItemID,
                                                 WearOnSuccess(token, nullptr));
    const auto question = std::make_shared<HeroGearAddOrRemovePopup::HeroGearAddOrRemoveContext>();
    question->gearToken = worn;
    // The token and the worn gear are captured by value, so the answer applies to the pair the
    // player was asked about.
    question->onConfirmDestroyDelegate = {this, [this, token, worn] { OnEquipDestroyConfirmed(token, worn); }};
    question->onConfirmUnequipDelegate = {this, [this, token, worn] { OnEquipUnequipConfirmed(token, worn); }};
    question->alreadyEquipped = true;
    MenuManager::Instance().Push<HeroGearAddOrRemovePopup>(question, false);
}

void HeroGearDetailMenu::OnEquipDestroyConfirmed(const GearTokenPtr& token, const GearTokenPtr& worn)
{
    GearManager::Instance().EquipAndDestroyGear("Equip and destroy", heroName, token->VirtualItemID,
                                                worn->VirtualItemID, WearOnSuccess(token, worn));
}

void HeroGearDetailMenu::OnEquipUnequipConfirmed(const GearTokenPtr& token, const GearTokenPtr& worn)
{
    GearManager::Instance().EquipAndUnequipGear("Equip and unequip", heroName, token->VirtualItemID,
                                                worn->VirtualItemID, WearOnSuccess(token, worn));
}

void HeroGearDetailMenu::UnequipGearToken(const GearTokenPtr& token)
{
    // A null token tells the completion that gear is only coming off.
    GearManager::Instance().UnequipGear("Unequip gear", heroName, token->VirtualItemID, WearOnSuccess(nullptr, token));
    Report("gear_unequip", {MenuZRVObject(), PlayerStatsZRVObject()});
}

// The reply works from the context and hero tag captured at the time of the request, not from the
// menu's current ones. The menu itself is held by handle and tested before use.
Delegate<void(const BasicResponsePayload&)> HeroGearDetailMenu::WearOnSuccess(const GearTokenPtr& token,
                                                                              const GearTokenPtr& worn)
{
    // The player may have gone on to another slot, or another hero, by the time the reply comes.
    return [menu = Handle<HeroGearDetailMenu>(*this), opened = context, heroTag = heroName, token,
            worn](const BasicResponsePayload& payload) {
        if (!payload.success)
            return;
        // Only a plain equip into an empty slot has no worn gear; an unequip passes its token as
        // worn and is reported when it is requested.
        if (!worn)
            Report("gear_equip", {MenuZRVObject(), PlayerStatsZRVObject()});
        // Runs whether or not the menu is still open. If the hero has left the stage, the actor is
        // skipped and the panels below are still refreshed.
        if (const Handle<Actor> hero = HeroOnStage(opened->actor, heroTag))
        {
            auto& gear = hero->Data().Get<GearDataComponent>();
            token ? gear.EquipGear(token) : gear.UnequipGear(worn);
        }
        // A menu shown again with another context must not jump to this gear's slot, so then only
        // the gear panel of the original context is updated.
        if (menu && menu->context == opened && menu->IsActiveAndEnabled())
            menu->OnGearChanged((token ? token : worn)->SlotNumber, token != nullptr);
        else if (opened->gearPanel)
            opened->gearPanel->SetUpGearSlots();
    };
}

void HeroGearDetailMenu::OnGearChanged(int slot, bool equipped)
{
    // Selects the slot of the changed gear, even if the player has since picked another slot of
    // the same hero.
    RefreshMenusAndSlots(slot);
    if (equipped)
        StartRoutine(ShowFX());
}

Routine HeroGearDetailMenu::ShowFX()
{
    const auto effect = UIUtils::AddChild(*fxLocator, VAMAPI::GetAsset<SceneObject>(equipFXPrefabLocation));
    co_await Seconds(playFXDelayTime);
    Destroy(effect);
}

} // namespace glimmets
