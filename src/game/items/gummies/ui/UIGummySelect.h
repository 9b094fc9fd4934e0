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

/// Shows a gummy by its id, or a free slot for an empty id.
class GummyGridCell : public DynamicContent::Cell<std::string>
{
    void Show(const std::string& gummyId) override;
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
        std::string data;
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
    std::vector<Cell> cells;
};

ENUM_NAMES(UIGummySelect::ESort, XP, NAME, ELEMENT, TYPE, SPECIALTY, HERO, COUNT)

} // namespace glimmets
