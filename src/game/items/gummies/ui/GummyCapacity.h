// Buying more gummy slots, and the notices that there are too few.
#pragma once

#include "game/ui/grids/DynamicContent.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

struct AddGummyInventoryContext : MenuContextData
{
    /// Slots have no price in hard currency, so that choice buys nothing.
    enum class EPurchaseMethod
    {
        SOFT_CURRENCY,
        HARD_CURRENCY,
        NONE
    };

    EPurchaseMethod purchaseType = EPurchaseMethod::NONE;
};

/// Records the player's choice, which the gummy screen beneath carries out once it has closed.
class UIAddGummyInventory : public MenuBase
{
public:
    static void Describe(Type<UIAddGummyInventory>& type);
    static void Open();

    void Show(const MenuContext& context) override;
    void PurchaseWithSoftCurrency();
    void PurchaseWithHardCurrency();
    void ClosePopup();

private:
    Handle<Label> buttonLabel;
    Handle<Label> costLabel;
};

class UIAddGummyInventoryButton : public DynamicContent::Cell<std::string>
{
public:
    static void Describe(Type<UIAddGummyInventoryButton>& type);

    void OnAddPressed() { UIAddGummyInventory::Open(); }

private:
    void Show(const std::string& name) override { SetName(name); }
};

class UIFullInventoryPopup : public MenuBase
{
public:
    static void Describe(Type<UIFullInventoryPopup>& type);

    void Show(const MenuContext&) override {}
    void GoToImprove();
    void GoToAddSlots();
};

/// Shows while the player has more gummies than slots.
class UIOverflowGummyAlert : public Component
{
public:
    static void Describe(Type<UIOverflowGummyAlert>& type);

    void UpdateAlert();
    void OpenFullInventoryPopup();
};

} // namespace glimmets
