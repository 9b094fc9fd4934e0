// Gets rid of one unworn piece of gear: by selling it, or by dismantling it, which is locked for now.
#pragma once

#include "game/items/gear/GearToken.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
class TextureWidget;
} // namespace engine

namespace glimmets
{

class ButtonLock;
struct GearResponsePayloadBase;

class HeroGearRecycleMenu : public MenuBase
{
public:
    struct HeroGearRecycleMenuContext : MenuContextData
    {
        explicit HeroGearRecycleMenuContext(GearTokenPtr gearToken) : gearToken(std::move(gearToken)) {}

        GearTokenPtr gearToken;
    };

    static void Describe(Type<HeroGearRecycleMenu>& type);

    /// The sell catalogue must have been refreshed.
    void Show(const MenuContext& context) override;
    void SellGearPiece();
    void DismantleGearPiece();
    void Dismiss();

private:
    void DisplayMaterialsForDismantle();
    void OnSellGearComplete(const GearResponsePayloadBase& payload);
    void OnDismantleGearComplete(const GearResponsePayloadBase& payload);
    void OnRecycleComplete(ButtonLock& pressed, const GearResponsePayloadBase& payload);

    Handle<Label> gearName;
    Handle<Label> inStock;
    Handle<Label> sellPriceText;
    Handle<Label> dismantleCostText;
    Handle<Transform> gearIconLocator;
    Handle<ButtonLock> dismantleButton;
    Handle<ButtonLock> sellButton;
    Handle<Transform> materialsGrid;
    Handle<TextureWidget> materialPrefab;
    GearTokenPtr token;
};

} // namespace glimmets
