// The player's gummies: a cell for each unit, one for each free slot, and a last one that buys more slots. A player may
// own thousands, so only the cells in view exist.
#pragma once

#include "game/ui/grids/DynamicContent.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
class ScrollView;
} // namespace engine

namespace glimmets
{

class DynamicGrid;
class UIGummySelectButton;
struct AddGummyInventoryContext;

/// A cell of the gummy grid: a gummy, or a free slot for an empty id, and the name that places it in its group.
struct GummyGridEntry
{
    std::string gummyId;
    std::string name;
};

/// Shows a gummy, or a free slot, under its entry's name.
class GummyGridCell : public DynamicContent::Cell<GummyGridEntry>
{
    void Show(const GummyGridEntry& entry) override;
};

/// Shows the heading of a group by its text key.
class GummyGridHeading : public DynamicContent::Cell<std::string>
{
    void Show(const std::string& groupTag) override;
};

class UIGummySelect : public MenuBase, public DynamicContent::IDataSource
{
public:
    enum class ESort
    {
        XP,
        NAME,
        ELEMENT,
        TYPE,
        SPECIALTY,
        HERO,
        COUNT
    };

    static constexpr int INVENTORY_INCREMENT = 5;

    static void Describe(Type<UIGummySelect>& type);

    void Show(const MenuContext& context) override;
    /// Not kept, so that each opening starts in the first order.
    float GetSecondsUntilTokenClean() const override { return -1; }

    int DataCount() const override { return int(cells.size()); }
    std::any GetDataForIndex(int index) const override { return cells.at(size_t(index)).data; }
    Handle<SceneObject> GetPrefabForDataIndex(int index) const override { return cells.at(size_t(index)).prefab; }

    void IncrementSort();
    void SortBy(ESort order);
    void ProcessAddInventoryContext(const AddGummyInventoryContext& context);
    void PurchaseWithSoftCurrency();

private:
    struct Cell
    {
        Handle<SceneObject> prefab;
        std::any data;
    };

    void InitGrid();
    void IncreaseGummyInventory();

    Handle<SceneObject> selectButtonPrefab;
    Handle<SceneObject> addButtonPrefab;
    Handle<SceneObject> headingPrefab;
    Handle<DynamicGrid> gummyGrid;
    Handle<ScrollView> gummyScroller;
    Handle<Label> sortLabel;
    Handle<Label> capacityLabel;
    ESort currentSort = ESort::XP;
    /// One per owned unit, in the gummy manager's order, and the names of the free slots; sorting arranges them.
    std::vector<std::string> units;
    std::vector<std::string> emptySlotNames;
    int emptyButtonSerial = 0;
    std::vector<Cell> cells;
};

ENUM_NAMES(UIGummySelect::ESort, XP, NAME, ELEMENT, TYPE, SPECIALTY, HERO, COUNT)

} // namespace glimmets
