// Sells a chosen number of one kind of gummy for coins. It stays open after a sale.
#pragma once

#include "game/items/gummies/GummiesDatabaseItem.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class UIButton;

class UIGummySellPopup : public MenuBase
{
public:
    struct Context : MenuContextData
    {
        explicit Context(std::string gummyId) : gummyId(std::move(gummyId)) {}

        std::string gummyId;
        int nbGummiesRemoved = 0;
    };

    static void Describe(Type<UIGummySellPopup>& type);

    void Show(const MenuContext& context) override;
    void IncreaseNbGummiesToSell() { Choose(nbGummiesToSell + 1); }
    void DecreaseNbGummiesToSell() { Choose(nbGummiesToSell - 1); }
    void IncreaseToMaxNbGummiesToSell() { Choose(NbGummiesAvailable()); }
    void SellGummies();
    void Close();

private:
    int NbGummiesAvailable() const;
    /// As near to that number as the player's holdings allow.
    void Choose(int number);
    void UpdateUI();

    Handle<UIButton> gummySellButton;
    Handle<UIButton> sellMaxButton;
    Handle<UIButton> increaseNbGummiesToSellButton;
    Handle<UIButton> decreaseNbGummiesToSellButton;
    Handle<Label> gummyTitleLabel;
    Handle<Label> gummyInfoLabel;
    Handle<Label> nbGummiesToSellLabel;
    Handle<Label> gummySellValueLabel;
    const GummiesDatabaseItem::GummyData* gummyData = nullptr;
    int nbGummiesToSell = 0;
};

} // namespace glimmets
