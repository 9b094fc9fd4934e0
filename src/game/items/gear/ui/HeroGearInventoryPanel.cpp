/*
 * Lists the free gear of one slot as tappable items and offers a panel for a slot with nothing
 * equipped. Show stores the slot and rebuilds the list from GearManager, one item per token.
 * Tapping an item toggles it and has the open HeroGearDetailMenu start or end a comparison with
 * that item's token. The panel keeps its items in currentInventoryList, so that it can recolour or
 * hide them later without a rebuild.
 */
#include "game/items/gear/ui/HeroGearInventoryPanel.h"

#include "engine/core/Strings.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "engine/widgets/text/Label.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/items/gear/GearManager.h"
#include "game/items/gear/GearUtils.h"
#include "game/items/gear/ui/GearIcon.h"
#include "game/items/gear/ui/HeroGearDetailMenu.h"
#include "game/ui/UIUtils.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/grids/UIGrid.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{
// Puts the slot's upper-case name into the localized text for the key. A slot without a name makes
// value() throw, so callers must pass a valid slot.
std::string SlotText(const char* key, int slot)
{
    return LocalizeUtils::GetString(key, Strings::ToUpper(GearUtils::ConvertSlotToString(slot).value()));
}
} // namespace

REGISTER_TYPE(HeroGearNothingEquippedPanel, Component);
REGISTER_TYPE(HeroGearInventoryItem, Component);
REGISTER_TYPE(HeroGearInventoryPanel, Component);

void HeroGearNothingEquippedPanel::Describe(Type<HeroGearNothingEquippedPanel>& type)
{
    type.Field("gearSlotNumber", &HeroGearNothingEquippedPanel::gearSlotNumber);
}

void HeroGearNothingEquippedPanel::Show(int slot)
{
    gearSlotNumber->SetText(SlotText("GEAR_SLOT", slot));
}

void HeroGearInventoryItem::Describe(Type<HeroGearInventoryItem>& type)
{
    type.Field("baseColor", &HeroGearInventoryItem::baseColor);
    type.Field("borderColor", &HeroGearInventoryItem::borderColor);
    type.Field("gearLocator", &HeroGearInventoryItem::gearLocator);
    type.OptionalField("gearIconScale", &HeroGearInventoryItem::gearIconScale);
    type.Method("OnClick", &HeroGearInventoryItem::OnClick);
}

void HeroGearInventoryItem::Show(const GearTokenPtr& token)
{
    gearToken = token;
    const Handle<GearIcon> icon = GearIcon::Create(*token, *gearLocator);
    // Multiplies the item's own scale by the factor on each axis: an item at 0.5 with a
    // gearIconScale of 2 gives an icon at 1.
    icon->GetTransform().SetLocalScale(GetTransform().LocalScale() * gearIconScale);
    // A new item starts with the unselected colours.
    SetColor(false);
}

void HeroGearInventoryItem::SetColor(bool positive)
{
    UIUtils::ColorizeAmount(baseColor, positive);
    UIUtils::ColorizeAmount(borderColor, positive);
}

void HeroGearInventoryItem::OnClick()
{
    // The first tap selects the item and opens the comparison, and a second tap on it ends the
    // comparison. Both need a HeroGearDetailMenu in the menu stack.
    gearSelected = !gearSelected;
    SetColor(gearSelected);
    const auto detailMenu = MenuManager::Instance().GetFirst<HeroGearDetailMenu>();
    gearSelected ? detailMenu->DisplayComparePanel(gearToken) : detailMenu->DestroyComparePanel();
}

void HeroGearInventoryPanel::Describe(Type<HeroGearInventoryPanel>& type)
{
    type.Field("inventoryEmpty", &HeroGearInventoryPanel::inventoryEmpty);
    type.Field("statDescription", &HeroGearInventoryPanel::statDescription);
    type.Field("inventoryHeader", &HeroGearInventoryPanel::inventoryHeader);
    type.Field("gearInventoryGrid", &HeroGearInventoryPanel::gearInventoryGrid);
    type.Field("gearInventoryPrefab", &HeroGearInventoryPanel::gearInventoryPrefab);
    type.Field("gearScrollView", &HeroGearInventoryPanel::gearScrollView);
}

void HeroGearInventoryPanel::Show(int slot)
{
    // Must be set before the list is built, because SetUpInventoryList takes its slot from this
    // member.
    slotSelected = slot;
    inventoryHeader->SetText(SlotText("GEAR_INVENTORY_HEADER", slot));
    SetUpInventoryList();
}

void HeroGearInventoryPanel::SetUpInventoryList()
{
    // The grid's children and the list are cleared together, so the list keeps no handles to items
    // that are gone.
    UIUtils::ClearChildren(*gearInventoryGrid);
    currentInventoryList.clear();
    // An item for every unit that is free to wear.
    for (const GearTokenPtr& token : GearManager::Instance().GetAllTokensOwnedForSlot(slotSelected))
        AddGearInventoryItem(token);
    inventoryEmpty->SetActive(currentInventoryList.empty());
    // Runs after the loop, so that the grid is laid out once with all the items in it.
    gearInventoryGrid->Reposition();
    statDescription->SetActive(true);
}

void HeroGearInventoryPanel::AddGearInventoryItem(const GearTokenPtr& token)
{
    const Handle<HeroGearInventoryItem> item = Instantiate(gearInventoryPrefab, gearInventoryGrid->GetTransform());
    // A drag that starts on an item still moves the list.
    item->GetObject().GetOrAddComponent<ScrollDrag>()->scrollView = gearScrollView;
    currentInventoryList.push_back(item);
    item->Show(token);
}

void HeroGearInventoryPanel::RefreshCardColors()
{
    for (const auto& item : currentInventoryList)
        item->SetColor(false);
}

void HeroGearInventoryPanel::DisplayInventoryObjects(bool show)
{
    // Items stay in the list while hidden, so a later call with true brings the same ones back.
    for (const auto& item : currentInventoryList)
        item->GetObject().SetActive(show);
}

} // namespace glimmets
