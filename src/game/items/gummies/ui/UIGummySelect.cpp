#include "game/items/gummies/ui/UIGummySelect.h"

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

/// The group of the free slots, and of the gummies that the order does not tell apart.
std::string DefaultGroup(ESort order)
{
    if (order == ESort::XP)
        return "GUMMIES_SORT_TAG_XP";
    return order == ESort::NAME ? "GUMMIES_SORT_TAG_ALPHABETICAL" : "GUMMIES_SORT_TAG_UNSORTED";
}

std::string GroupOf(const GummyData& gummy, ESort order)
{
    if (order == ESort::ELEMENT && gummy.IsElement())
        return "ELEMENT_" + gummy.BonusElement;
    return order == ESort::HERO && gummy.IsHero() ? "GUMMIES_SORT_TAG_HERO" : DefaultGroup(order);
}

auto PlaceInGroup(const GummyData& gummy, ESort order)
{
    const std::string name = gummy.LocalizedName();
    return std::tuple(order == ESort::NAME ? name : "", -gummy.Xp, gummy.IsElement() ? gummy.BonusElement : "zzz",
                      name);
}

/// The kinds that the player owns, by group tag.
std::map<std::string, std::vector<const GummyData*>> SortedKinds(ESort order)
{
    std::map<std::string, std::vector<const GummyData*>> groups{{DefaultGroup(order), {}}};
    for (const auto& [id, gummy] : Definitions().Gummies)
        if (GummyManager::Instance().GetNumGummies(id) > 0)
            groups[GroupOf(gummy, order)].push_back(&gummy);
    for (auto& [tag, kinds] : groups)
        std::ranges::sort(kinds, {}, [order](const GummyData* gummy) { return PlaceInGroup(*gummy, order); });
    return groups;
}
} // namespace

REGISTER_TYPE(GummyGridCell, Component);
REGISTER_TYPE(GummyGridHeading, Component);
REGISTER_MENU(UIGummySelect, MenuBase, "UI/Gummies/UIGummySelect");

void GummyGridCell::Show(const std::string& gummyId)
{
    const auto button = GetComponent<UIGummySelectButton>();
    SetName(gummyId.empty() ? "EmptyButton" : "Btn_" + gummyId);
    if (gummyId.empty())
        return button->InitEmptyButton();
    button->Init(gummyId, false);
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
    SortBy(currentSort);
}

void UIGummySelect::IncrementSort()
{
    SortBy(ESort((int(currentSort) + 1) % int(ESort::COUNT)));
}

void UIGummySelect::SortBy(ESort order)
{
    currentSort = order;
    sortLabel->SetText(LocalizeUtils::GetString("GUMMIES_SORT_" + EnumName(order)));
    InitGrid();
    gummyScroller->ResetPosition();
}

void UIGummySelect::InitGrid()
{
    const GummyManager& gummies = GummyManager::Instance();
    const int owned = gummies.GetNumGummies();
    const int capacity = Game::user()->currentGummySlotCount();
    capacityLabel->SetText(Format("{0}/{1}", owned, capacity));
    GetComponentInChildren<UIOverflowGummyAlert>(Inactive::Include)->UpdateAlert();

    // The default group's tag sorts last, so the free slots follow it.
    cells.clear();
    for (const auto& [tag, kinds] : SortedKinds(currentSort))
    {
        cells.push_back({headingPrefab, tag});
        for (const GummyData* gummy : kinds)
            cells.insert(cells.end(), size_t(gummies.GetNumGummies(gummy->Id)), {selectButtonPrefab, gummy->Id});
    }
    cells.insert(cells.end(), size_t(std::max(capacity - owned, 0)), {selectButtonPrefab, ""});
    if (Game::user()->CanUserIncreaseGummySlotCount(INVENTORY_INCREMENT))
        cells.push_back({addButtonPrefab, ""});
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
    if (Game::user()->GetInventoryAmount(ItemIds::SoftCurrency) < cost)
        return UINotEnoughPopup::Open(ItemIds::SoftCurrency);
    Game::user()->RemoveInventory(ItemIds::SoftCurrency, cost, "Increasing gummy inventory");
    IncreaseGummyInventory();
    NetworkManager::BackgroundSavePlayer();
}

void UIGummySelect::IncreaseGummyInventory()
{
    constexpr float springStrength = 15;
    Game::user()->IncreaseGummySlotCount(INVENTORY_INCREMENT);
    InitGrid();
    const float belowView = gummyScroller->ViewRect().y - gummyScroller->ContentBounds().y;
    gummyScroller->SpringTo(gummyScroller->GetTransform().LocalPosition() + Vector3{0, belowView, 0}, springStrength);
}

} // namespace glimmets
