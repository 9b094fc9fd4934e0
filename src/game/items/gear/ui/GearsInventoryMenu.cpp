/*
 * Shows the gear inventory as a row of pages, one per slot, with tabs that follow the page in
 * view. The menu is the data source of the outer grid and hands it one shared page context per
 * slot; each GearsSubPage then fills itself from its context. Slots count from 1 and pages from 0,
 * so the code converts wherever the two meet. The menu also owns the single cursor, which cards
 * borrow through AcquireCursor and which must come back through ReleaseCursor before the card
 * under it is rebuilt.
 */
#include "game/items/gear/ui/GearsInventoryMenu.h"

#include "engine/animation/Animator.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/devtools/cheats/CheatMenu.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/items/gear/ui/GearInventoryCard.h"
#include "game/items/gear/ui/HeroGearDetailMenu.h"
#include "game/ui/grids/DynamicGrid.h"
#include "game/ui/grids/UIGridScroller.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

#if GLIMMETS_DEVELOPER
namespace
{
void CheatNewGearsInventory()
{
    CheatMenu::CloseIfOpen();
    MenuManager::Instance().Push<GearsInventoryMenu>();
}
} // namespace

CHEAT("Shortcuts/New Gears Inventory", CheatNewGearsInventory);
#endif

REGISTER_TYPE(GearTabs, Component);
REGISTER_MENU(GearsInventoryMenu, MenuBase, "UI/Gear/GearsInventoryMenu");

void GearTabs::Describe(Type<GearTabs>& type)
{
    type.Field("gridScroller", &GearTabs::gridScroller);
    type.Field("tabsAnimator", &GearTabs::tabsAnimator);
    // Each binding fixes its slot as a template argument, since the bound methods take none.
    // OnTabPressed_<3> calls OnTabPressed(2), the third page.
    type.Method("OnTabPressed_1", &GearTabs::OnTabPressed_<1>);
    type.Method("OnTabPressed_2", &GearTabs::OnTabPressed_<2>);
    type.Method("OnTabPressed_3", &GearTabs::OnTabPressed_<3>);
    type.Method("OnTabPressed_4", &GearTabs::OnTabPressed_<4>);
}

void GearTabs::Start()
{
    // Lights the matching tab when the page changes by scrolling and not by a tap.
    gridScroller->onPageSelected += {this, &GearTabs::SelectTab};
}

void GearTabs::SelectTab(int pageIndex)
{
    tabsAnimator->SetInteger("Slot", pageIndex + 1);
}

void GearTabs::RefreshPage(int pageIndex)
{
    gridScroller->SelectPage(pageIndex, false);
}

void GearTabs::OnTabPressed(int pageIndex)
{
    RefreshPage(pageIndex);
    // The detail menu counts slots from 1, so page 2 becomes slot 3.
    if (const auto detailMenu = MenuManager::Instance().GetFirst<HeroGearDetailMenu>())
        detailMenu->ChangeSlotAndUpdatePanels(pageIndex + 1);
}

void GearsInventoryMenu::Describe(Type<GearsInventoryMenu>& type)
{
    type.Field("cardPrefab", &GearsInventoryMenu::cardPrefab);
    type.Field("cursorPrefab", &GearsInventoryMenu::cursorPrefab);
    type.Field("gearTabs", &GearsInventoryMenu::gearTabs);
    type.Field("dynamicGrid", &GearsInventoryMenu::dynamicGrid);
}

void GearsInventoryMenu::Show(const MenuContext& context)
{
    // The cast gives null for a missing context and for one of another type, and both open page 0.
    // A context for slot 3 opens page 2.
    const auto wanted = std::dynamic_pointer_cast<GearsInventoryContext>(context);
    const int pageIndex = wanted ? wanted->slot - 1 : 0;
    GetObject().SetActive(true);
    // The pages, with the places scrolled to, last as long as this screen.
    if (pages.empty())
    {
        for (int slot = 1; slot <= GearData::NumGearSlots; ++slot)
            pages.push_back(std::make_shared<GearsSubPage::ContextData>(slot));
        // Needed only when the pages have just been made; a later Show keeps the same contexts.
        StartRoutine(RedrawListOnNextUpdate());
    }
    gearTabs->SelectTab(pageIndex);
    gearTabs->RefreshPage(pageIndex);
}

Routine GearsInventoryMenu::RedrawListOnNextUpdate()
{
    co_await NextFrame();
    dynamicGrid->ReloadData();
}

void GearsInventoryMenu::OnNavigationBack()
{
    MenuManager& menus = MenuManager::Instance();
    // Unwinding to the hero screen also closes whatever lies between, such as the gear detail
    // menu. Without a hero screen in the stack, only the top menu goes.
    menus.IsMenuTypeInStack<HeroDetailMenu>() ? menus.PopUntil<HeroDetailMenu>() : menus.Pop();
}

void GearsInventoryMenu::RefreshGearSubLists()
{
    for (const auto& page : GetComponentsInChildren<GearsSubPage>())
        page->ReloadData();
}

Handle<GearInventoryCursor> GearsInventoryMenu::AcquireCursor(Callback onButtonPressed)
{
    // Replaced on every call, while the cursor's own delegate is set once and looks this action up
    // at each press.
    cursorButtonAction = std::move(onButtonPressed);
    if (!cursorUniqueInstance)
    {
        cursorUniqueInstance = Instantiate(cursorPrefab, GetTransform());
        cursorUniqueInstance->SetActionDelegate({this, &GearsInventoryMenu::OnCursorButtonPressed});
    }
    return cursorUniqueInstance;
}

void GearsInventoryMenu::ReleaseCursor()
{
    // Cleared before the early return, so a press after the release does nothing.
    cursorButtonAction = nullptr;
    if (!cursorUniqueInstance)
        return;
    // Takes the cursor off its card, so that it survives when the card is recycled or destroyed.
    cursorUniqueInstance->GetTransform().SetParent(GetTransform(), Keep::Local);
    cursorUniqueInstance->GetObject().SetActive(false);
}

void GearsInventoryMenu::OnCursorButtonPressed()
{
    if (cursorButtonAction)
        cursorButtonAction();
}

} // namespace glimmets
