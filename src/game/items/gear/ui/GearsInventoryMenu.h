// The gear that nobody wears, on a page for each slot. One cursor marks the chosen card and carries the equip button.
#pragma once

#include "game/items/gear/ui/GearsSubPage.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Animator;
} // namespace engine

namespace glimmets
{

class GearInventoryCursor;
class UIGridScroller;

class GearTabs : public Component
{
public:
    static void Describe(Type<GearTabs>& type);

    /// Only lights the tab.
    void SelectTab(int pageIndex);
    /// Springs to the page.
    void RefreshPage(int pageIndex);
    void OnTabPressed(int pageIndex);

private:
    void Start() override;

    template <int Slot>
    void OnTabPressed_()
    {
        OnTabPressed(Slot - 1);
    }

    Handle<UIGridScroller> gridScroller;
    Handle<Animator> tabsAnimator;
};

class GearsInventoryMenu : public MenuBase, public DynamicContent::IDataSource
{
public:
    struct GearsInventoryContext : MenuContextData
    {
        explicit GearsInventoryContext(int slot) : slot(slot) {}

        int slot;
    };

    static void Describe(Type<GearsInventoryMenu>& type);

    /// Without a context it opens on the first slot.
    void Show(const MenuContext& context) override;
    /// Closes the gear detail menu too.
    void OnNavigationBack() override;

    int DataCount() const override { return int(pages.size()); }
    std::any GetDataForIndex(int index) const override { return pages.at(size_t(index)); }
    Handle<SceneObject> GetPrefabForDataIndex(int) const override { return cardPrefab; }

    void RefreshGearSubLists();
    /// The last to acquire it decides what its button does.
    Handle<GearInventoryCursor> AcquireCursor(Callback onButtonPressed);
    void ReleaseCursor();

private:
    Routine RedrawListOnNextUpdate();
    void OnCursorButtonPressed();

    Handle<SceneObject> cardPrefab;
    Handle<GearInventoryCursor> cursorPrefab;
    Handle<GearTabs> gearTabs;
    Handle<DynamicGrid> dynamicGrid;
    std::vector<std::shared_ptr<GearsSubPage::ContextData>> pages;
    Handle<GearInventoryCursor> cursorUniqueInstance;
    Callback cursorButtonAction;
};

} // namespace glimmets
