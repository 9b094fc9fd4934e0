/*
 * Runs the portals screen as both a menu and the data source of its card grid. OnPrepare loads the
 * card prefab, hands out first free pulls and saves; Show then fills the grid, which asks back for
 * the count, the data and the prefab. Each card gets an index and a callback that hides parts of
 * this menu when a pull starts. Scrolling moves the lit pip.
 */
#include "game/heroes/pulls/PortalPullMenu.h"

#include "engine/widgets/scroll/ScrollView.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"
#include "game/data/Database.h"
#include "game/heroes/pulls/ActionableModulePortalPull.h"
#include "game/heroes/pulls/PortalPullDatabaseItem.h"
#include "game/heroes/pulls/PortalPullPopup.h"
#include "game/net/NetworkManager.h"
#include "game/net/SaveAndWait.h"
#include "game/profile/VirtualItemManager.h"
#include "game/publisher/AmbServer.h"
#include "game/ui/grids/DynamicGrid.h"
#include "game/ui/hints/ActionablesManager.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

REGISTER_MENU(PortalPullMenu, MenuBase, "UI/Summon/PortalPullMenu");

namespace
{
const std::vector<PortalPullSet>& PullSets()
{
    return Database::Instance().GetItem<PortalPullDatabaseItem>().Pulls();
}

} // namespace

void PortalPullMenu::Describe(Type<PortalPullMenu>& type)
{
    type.Field("portalPullCardPath", &PortalPullMenu::portalPullCardPath);
    type.Field("scrollView", &PortalPullMenu::scrollView);
    type.Field("contentGrid", &PortalPullMenu::contentGrid);
    type.Field("onPips", &PortalPullMenu::onPips);
    type.Field("toHideDuringSequence", &PortalPullMenu::toHideDuringSequence);
}

Routine PortalPullMenu::OnPrepare(MenuContext, Callback)
{
    const std::vector<std::string> card{portalPullCardPath};
    co_await AssetsRegistrar::LoadAssetsRoutine(this, card);
    // Needs the load above to have finished. GetPrefabForDataIndex hands this prefab to the grid.
    cardPrefab = VAMAPI::GetAsset<SceneObject>(portalPullCardPath);
    VirtualItemManager& inventory = NetworkManager::DataServer()->Inventory();
    bool gaveFreePull = false;
    for (const PortalPullSet& set : PullSets())
        if (!inventory.IsItemInitialized(set.recharging.virtualItem))
        {
            inventory.SetAmount(set.recharging.virtualItem, 1, "First time viewing PortalPullMenu");
            gaveFreePull = true;
        }
    // The hub's portal badge is to show the first free pulls when the player goes back without taking them.
    if (gaveFreePull)
        ActionablesManager::Instance().Refresh(ActionableModulePortalPull::allPortals);
    // Runs whether or not a pull was given, and preparation does not end before it does.
    co_await SaveAndWait(false);
}

void PortalPullMenu::Show(const MenuContext&)
{
    HideForSequence(false);
    contentGrid->ReloadData();
    scrollView->onDragged += {this, &PortalPullMenu::OnScrolled};
}

MenuContext PortalPullMenu::Hide()
{
    // Frees what OnPrepare loaded under this menu as its bucket, so the card has to be loaded
    // again before the next Show.
    AssetsRegistrar::UnloadBucket(this);
    scrollView->onDragged.RemoveAll(this);
    return MenuBase::Hide();
}

int PortalPullMenu::DataCount() const
{
    return int(PullSets().size());
}

std::any PortalPullMenu::GetDataForIndex(int index) const
{
    // The index counts enabled sets, as PullAndDelegate::Pull expects. The card calls the delegate
    // once the price has been taken.
    return PullAndDelegate{index, {this, [this] { HideForSequence(true); }}};
}

void PortalPullMenu::HideForSequence(bool hide) const
{
    for (const auto& part : toHideDuringSequence)
        part->SetActive(!hide);
}

void PortalPullMenu::OnScrolled() const
{
    UpdatePip(scrollView->ScrollAmount().x);
}

void PortalPullMenu::UpdatePip(float fraction) const
{
    const int pages = int(onPips.size());
    // With 3 pips a fraction of 0.5 gives int(1.5) = 1, and 1.0 gives 3, which is capped to the
    // last index, 2. Without pips the result is -1 and SetPip has nothing to visit.
    SetPip(std::min(int(fraction * float(pages)), pages - 1));
}

void PortalPullMenu::SetPip(int index) const
{
    for (size_t pip = 0; pip < onPips.size(); ++pip)
        if (onPips[pip])
            onPips[pip]->SetActive(int(pip) == index);
}

} // namespace glimmets
