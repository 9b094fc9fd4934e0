// Raises one piece of gear by a level, for coins and crafting materials.
#pragma once

#include "game/items/gear/GearToken.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class Actor;
class ButtonLock;
class GearUpgradeAnimController;
class HeroGearUpgradeMaterialsPanel;
class HeroGearUpgradeStatsPanel;
class UIColorWidget;
struct UpgradeGearTokenResponsePayload;

class HeroGearUpgradeMenu : public MenuBase
{
public:
    struct HeroGearUpgradeMenuContext : MenuContextData
    {
        std::string heroTag;
        /// Found again on the stage once it has left it.
        Handle<Actor> actor;
        bool gearEquipped = false;
        /// Follows the gear through its upgrades.
        GearTokenPtr gearToken;
    };

    static void Describe(Type<HeroGearUpgradeMenu>& type);

    void Show(const MenuContext& menuContext) override;
    MenuContext Hide() override;
    void UpgradeGearLevel();
    /// Ends the celebration.
    void UpgradeNext();
    void Dismiss();

private:
    void DisplayMenuElements();
    void RefreshUpgradeButton();
    void RefreshDetailPanels() const;
    void PlayUpgradeEvent(bool isLucky);

    Handle<Label> gearName;
    Handle<Label> equippedText;
    Handle<Transform> gearIconLocator;
    Handle<ButtonLock> upgradeButton;
    Handle<Label> upgradeCostText;
    Handle<UIColorWidget> costColor;
    Handle<GearUpgradeAnimController> gearUpgradeAnimController;
    Handle<HeroGearUpgradeMaterialsPanel> materialsPanel;
    Handle<HeroGearUpgradeStatsPanel> statsPanel;
    std::shared_ptr<HeroGearUpgradeMenuContext> context;
};

} // namespace glimmets
