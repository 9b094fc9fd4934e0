// A plain list of one slot's free gear, and a notice for an empty slot: smaller forms of the gear inventory, which no
// screen has at present.
#pragma once

#include "game/Prelude.h"
#include "game/items/gear/GearToken.h"

namespace engine
{
class Label;
class ScrollView;
} // namespace engine

namespace glimmets
{

class UIColorWidget;
class UIGrid;

class HeroGearNothingEquippedPanel : public Component
{
public:
    static void Describe(Type<HeroGearNothingEquippedPanel>& type);

    void Show(int slot);

private:
    void OnDisable() override { Destroy(GetObject()); }

    Handle<Label> gearSlotNumber;
};

class HeroGearInventoryItem : public Component
{
public:
    static void Describe(Type<HeroGearInventoryItem>& type);

    void Show(const GearTokenPtr& token);
    void SetColor(bool positive);
    /// Begins or ends the comparison of its gear.
    void OnClick();

private:
    Handle<UIColorWidget> baseColor;
    Handle<UIColorWidget> borderColor;
    Handle<Transform> gearLocator;
    /// The icon's size against the item's.
    float gearIconScale = 250;
    GearTokenPtr gearToken;
    bool gearSelected = false;
};

class HeroGearInventoryPanel : public Component
{
public:
    static void Describe(Type<HeroGearInventoryPanel>& type);

    void Show(int slot);
    void SetUpInventoryList();
    void RefreshCardColors();
    void DisplayInventoryObjects(bool show);

private:
    void AddGearInventoryItem(const GearTokenPtr& token);

    Handle<SceneObject> inventoryEmpty;
    Handle<SceneObject> statDescription;
    Handle<Label> inventoryHeader;
    Handle<UIGrid> gearInventoryGrid;
    Handle<HeroGearInventoryItem> gearInventoryPrefab;
    Handle<ScrollView> gearScrollView;
    int slotSelected = -1;
    std::vector<Handle<HeroGearInventoryItem>> currentInventoryList;
};

} // namespace glimmets
