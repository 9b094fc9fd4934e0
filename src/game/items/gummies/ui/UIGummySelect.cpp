/*
 * Lays out the player's gummies as one flat list of cells, which the grid reads through the data
 * source methods. InitGrid takes the owned units and free slots from the gummy manager and the
 * user, and SortBy then groups and orders them into cells and reloads the grid. Changing the order
 * needs only SortBy, while a change in gummies or slots needs InitGrid again. The purchase of
 * slots arrives from the add-slots popup through ProcessAddInventoryContext.
 */
#include "game/items/gummies/ui/UIGummySelect.h"

#include "engine/core/Culture.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "engine/widgets/text/Label.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/items/gummies/GummiesDatabaseItem.h"
#include "game/items/gummies/GummyManager.h"
#include "game/items/gummies/ui/GummyCapacity.h"
#include "game/items/gummies/ui/UIGummySelectButton.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/ItemIds.h"
#include "game/profile/User.h"
#include "game/store/ui/NotEnoughPopups.h"
#include "game/ui/grids/DynamicGrid.h"

namespace glimmets
{

namespace
{
using ESort = UIGummySelect::ESort;
using GummyData = GummiesDatabaseItem::GummyData;

const GummiesDatabaseItem& Definitions()
{
    return Database::Instance().GetItem<GummiesDatabaseItem>();
}

/// The group of the free slots and of the add-slots cell.
std::string DefaultGroup(ESort order)
{
    // Orders that have no group for everything, such as ELEMENT or HERO, put their leftovers under
    // the unsorted tag, and the free slots join them there.
    if (order == ESort::XP)
        return "GUMMIES_SORT_TAG_XP";
    return order == ESort::NAME ? "GUMMIES_SORT_TAG_ALPHABETICAL" : "GUMMIES_SORT_TAG_UNSORTED";
}
} // namespace

REGISTER_TYPE(GummyGridCell, Component);
REGISTER_TYPE(GummyGridHeading, Component);
REGISTER_MENU(UIGummySelect, MenuBase, "UI/Gummies/UIGummySelect");

void GummyGridCell::Show(const GummyGridEntry& entry)
{
    const auto button = GetComponent<UIGummySelectButton>();
    SetName(entry.name);
    if (entry.gummyId.empty())
        return button->InitEmptyButton();
    button->Init(entry.gummyId, false);
    // Has to come after Init, which resets the cell and hides the border.
    button->ShowBorder(true);
}

void GummyGridHeading::Show(const std::string& groupTag)
{
    GetComponentInChildren<Label>(Inactive::Include)->SetText(LocalizeUtils::GetString(groupTag));
}

void UIGummySelect::Describe(Type<UIGummySelect>& type)
{
    type.Field("selectButtonPrefab", &UIGummySelect::selectButtonPrefab);
    type.Field("addButtonPrefab", &UIGummySelect::addButtonPrefab);
    type.Field("headingPrefab", &UIGummySelect::headingPrefab);
    type.Field("gummyGrid", &UIGummySelect::gummyGrid);
    type.Field("gummyScroller", &UIGummySelect::gummyScroller);
    type.Field("sortLabel", &UIGummySelect::sortLabel);
    type.Field("capacityLabel", &UIGummySelect::capacityLabel);
    type.Method("IncrementSort", &UIGummySelect::IncrementSort);
}

void UIGummySelect::Show(const MenuContext&)
{
    InitGrid();
    gummyScroller->ResetPosition();
}

void UIGummySelect::IncrementSort()
{
    // Taking the remainder by COUNT wraps the last order round to the first: HERO is 5, and 6 % 6
    // is 0, which is XP.
    SortBy(ESort((int(currentSort) + 1) % int(ESort::COUNT)));
    gummyScroller->ResetPosition();
}

void UIGummySelect::InitGrid()
{
    const GummyManager& gummies = GummyManager::Instance();
    const int owned = gummies.GetNumGummies();
    const int capacity = Game::user()->currentGummySlotCount();
    capacityLabel->SetText(Format("{0}/{1}", owned, capacity));
    // The alert switches its own object off, so it must be found while inactive.
    GetComponentInChildren<UIOverflowGummyAlert>(Inactive::Include)->UpdateAlert();

    // A unit of a gummy that the table does not define would take no cell.
    units.clear();
    for (std::string& id : gummies.gummies())
        if (Definitions().DoesGummyExist(id))
            units.push_back(std::move(id));
    emptySlotNames.clear();
    // With 8 gummies and 10 slots this adds two names; with 12 gummies it adds none. The serial
    // runs on between calls, so a rebuilt list does not repeat earlier names.
    for (int i = owned; i < capacity; ++i)
        emptySlotNames.push_back(fmt::format("b.{:04}.EmptyButton", emptyButtonSerial++));
    SortBy(currentSort);
}

void UIGummySelect::SortBy(ESort order)
{
    currentSort = order;
    sortLabel->SetText(LocalizeUtils::GetString("GUMMIES_SORT_" + EnumName(order)));

    // Groups follow their tags, and cells their names within a group, in the order of the game's grids. The units
    // of a gummy share a name, so each gummy is placed once and then repeated.
    std::map<std::string, std::vector<std::pair<GummyGridEntry, int>>> kinds;
    // Maps a gummy's id to its group's tag and its index there. An index stays valid while the
    // group's vector grows, where a pointer might not.
    std::map<std::string, std::pair<std::string, size_t>> placed;
    for (const std::string& id : units)
    {
        auto kind = placed.find(id);
        if (kind == placed.end())
        {
            // Runs once for each kind and not for each unit, which spares thousands of owned units
            // the building of the same name.
            auto [tag, name] = UIGummySelectButton::SortParameter(id, order);
            auto& group = kinds[tag];
            group.push_back({{id, std::move(name)}, 0});
            kind = placed.emplace(id, std::pair(tag, group.size() - 1)).first;
        }
        ++kinds[kind->second.first][kind->second.second].second;
    }
    // The default group is there from the start, so free slots and the add-slots cell have a
    // heading even when no gummy falls into it.
    std::map<std::string, std::vector<GummyGridEntry>> groups{{DefaultGroup(order), {}}};
    for (auto& [tag, group] : kinds)
    {
        // Must wait until the counting is done, since sorting moves the entries that the stored
        // indices point to. Afterwards each kind is written out as often as it was counted: A
        // twice and B once become A, A, B.
        std::ranges::stable_sort(group, CollatedLess{}, [](const auto& kind) { return kind.first.name; });
        for (const auto& [entry, count] : group)
            groups[tag].insert(groups[tag].end(), size_t(count), entry);
    }
    // Appended after the sort, so free slots follow the gummies of the group whatever their names.
    auto& slots = groups[DefaultGroup(order)];
    for (const std::string& name : emptySlotNames)
        slots.push_back({"", name});

    cells.clear();
    for (const auto& [tag, entries] : groups)
    {
        // The data's type has to fit the prefab's cell: a string for headings and the add-slots
        // cell, a GummyGridEntry for gummies and free slots.
        cells.push_back({headingPrefab, tag});
        for (const GummyGridEntry& entry : entries)
            cells.push_back({selectButtonPrefab, entry});
        if (tag == DefaultGroup(order) && Game::user()->CanUserIncreaseGummySlotCount(INVENTORY_INCREMENT))
            cells.push_back({addButtonPrefab, "zzz_" + addButtonPrefab->Name()});
    }
    gummyGrid->ReloadData();
}

void UIGummySelect::ProcessAddInventoryContext(const AddGummyInventoryContext& context)
{
    if (context.purchaseType == AddGummyInventoryContext::EPurchaseMethod::SOFT_CURRENCY)
        PurchaseWithSoftCurrency();
}

void UIGummySelect::PurchaseWithSoftCurrency()
{
    const int cost = Definitions().AddGummyInventoryCost;
    // An amount equal to the cost is enough.
    if (Game::user()->GetInventoryAmount(ItemIds::SoftCurrency) < cost)
        return UINotEnoughPopup::Open(ItemIds::SoftCurrency);
    Game::user()->RemoveInventory(ItemIds::SoftCurrency, cost, "Increasing gummy inventory");
    IncreaseGummyInventory();
    // Saved last, so that the payment and the new slots go into the same save.
    NetworkManager::BackgroundSavePlayer();
}

void UIGummySelect::IncreaseGummyInventory()
{
    constexpr float springStrength = 15;
    Game::user()->IncreaseGummySlotCount(INVENTORY_INCREMENT);
    InitGrid();
    // Measured after InitGrid has added the new slots. With the view at -300 and the content at
    // -500, the content moves by 200, which brings the end of the list and its new slots into
    // view.
    const float belowView = gummyScroller->ViewRect().y - gummyScroller->ContentBounds().y;
    gummyScroller->SpringTo(gummyScroller->GetTransform().LocalPosition() + Vector3{0, belowView, 0}, springStrength);
}

} // namespace glimmets
