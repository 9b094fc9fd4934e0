/*
 * Draws the gear tab in two stages: Show prepares the stage and asks the server for the upgrade
 * costs, and the reply subscribes to the slots' clicks and fills them. A click during the wait
 * therefore reaches no handler. SetUpGearSlots leaves the subscriptions alone, so it can be called
 * again whenever the hero's gear has to be redrawn.
 */
#include "game/items/gear/ui/HeroGearPanel.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/portal/PortalStage.h"
#include "game/heroes/widgets/HeroBaseController.h"
#include "game/items/gear/GearManager.h"
#include "game/items/gear/ui/HeroGearDetailMenu.h"
#include "game/items/gear/ui/UIGearSlot.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(HeroGearPanel, HeroDetailTabPanelBase);

void HeroGearPanel::Describe(Type<HeroGearPanel>& type)
{
    type.Field("gearSlots", &HeroGearPanel::gearSlots);
}

std::string HeroGearPanel::TabName() const
{
    return LocalizeUtils::GetString("DETAILSTAB_NAME_GEAR");
}

void HeroGearPanel::Show()
{
    GetObject().SetActive(true);
    detailMenu->ZoomGear(true);
    if (const auto base = PortalStage::Instance().GetHeroBaseController())
        base->OpenBase(true);
    detailMenu->SetZoomButtonVisible(false);
    // Every gear screen reads the upgrade costs, so no slot can be opened before they are known.
    for (const auto& slot : gearSlots)
        slot->onGearSlotClickEvent.Clear();
    GearManager::Instance().UpgradeCostCatalogue.RefreshCatalogueFromServer(
        {this, &HeroGearPanel::OnRefreshUpgradeCatalogueComplete});
}

void HeroGearPanel::OnRefreshUpgradeCatalogueComplete()
{
    for (const auto& slot : gearSlots)
    {
        // Opening the tab twice can bring two replies; clearing first leaves each slot with one
        // handler, so one click makes one call.
        slot->onGearSlotClickEvent.Clear();
        slot->onGearSlotClickEvent += {this, &HeroGearPanel::ShowGearDetailPanel};
    }
    SetUpGearSlots();
}

void HeroGearPanel::SetUpGearSlots()
{
    // The reply may come after the player has left the tab. Icons made then would stay on the
    // stage, as the slots remove them in OnDisable, which has already run.
    if (!GetObject().ActiveInHierarchy())
        return;
    for (const auto& slot : gearSlots)
        slot->Show(HeroTag());
    // The other tabs read the hero's stats from an actor of their own.
    if (detailMenu->DataOnlyActor())
        detailMenu->ReloadActorData();
    RefreshHints();
}

void HeroGearPanel::ShowGearDetailPanel(int slot, GearTokenPtr gearToken)
{
    // The detail menu is handed the hero's actor, so clicks do nothing until that actor has
    // loaded.
    const auto hero = PortalStage::Instance().HeroVisualizer;
    if (!hero || !hero->IsActorVisualizationLoaded())
        return;
    const auto context = std::make_shared<HeroGearDetailMenu::HeroGearDetailContext>();
    context->slot = slot;
    context->tokenEquippedGear = std::move(gearToken);
    context->heroTag = HeroTag();
    context->actor = hero->GetActor();
    context->gearPanel = *this;
    MenuManager::Instance().PushIfNoneExist<HeroGearDetailMenu>(context, false);
}

} // namespace glimmets
