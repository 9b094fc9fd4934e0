// The two cards of the gear detail menu: the gear that is worn, and the gear that is compared with it.
#pragma once

#include "game/Prelude.h"
#include "game/items/gear/GearToken.h"

namespace engine
{
class Animator;
class Label;
} // namespace engine

namespace glimmets
{

class Actor;
class ButtonLock;
class HeroGearDetailMenu;
class HeroGearStatsPanel;
class HeroGearUpgradeStarContainer;
class UIColorWidgetCollection;

class GearInfoPanel : public Component
{
public:
    static void Describe(Type<GearInfoPanel>& type);

protected:
    void DisplayMenuElements(const std::vector<float>& statChanges = {});
    void OpenUpgradeMenu(bool gearEquipped) const;
    Handle<HeroGearDetailMenu> DetailMenu() const;

    Handle<Animator> animator;
    Handle<Actor> actor;
    GearTokenPtr token;

private:
    Handle<Label> gearName;
    Handle<ButtonLock> upgradeButton;
    Handle<SceneObject> gearUpgradeIndicator;
    Handle<HeroGearStatsPanel> heroGearStatsPanel;
    Handle<HeroGearUpgradeStarContainer> starContainer;
};

class HeroGearEquippedPanel : public GearInfoPanel
{
public:
    static void Describe(Type<HeroGearEquippedPanel>& type);

    void Show(const Handle<Actor>& hero, const GearTokenPtr& gearToken);
    void ClickUpgradeButton() { OpenUpgradeMenu(true); }
    void ClickUnEquipButton();
    void Exit();

    Event<> onExit;

private:
    Handle<UIColorWidgetCollection> groupColorWidget;
};

class HeroGearComparePanel : public GearInfoPanel
{
public:
    static void Describe(Type<HeroGearComparePanel>& type);

    /// `gearEquippedToken` is null for an empty slot.
    void Show(const Handle<Actor>& heroActor, const GearTokenPtr& gearEquippedToken,
              const GearTokenPtr& gearCompareToken);
    void AnimateComparePanel(bool animIn);
    void PressUpgradeButton() { OpenUpgradeMenu(false); }
    void PressRecycleButton();

private:
    /// How far the hero's stat would move with `newModifier` in place of the worn gear's modifier of that stat.
    float CalculateTotalNumbers(const GearStatModifier& newModifier, const GearTokenPtr& equippedToken) const;
};

} // namespace glimmets
