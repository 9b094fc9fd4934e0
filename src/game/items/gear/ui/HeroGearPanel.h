// The gear tab of the hero screen: four slots, each of which opens the gear detail menu.
#pragma once

#include "game/heroes/detail/HeroDetailTabPanelBase.h"
#include "game/items/gear/GearToken.h"

namespace glimmets
{

class UIGearSlot;

class HeroGearPanel : public HeroDetailTabPanelBase
{
public:
    static void Describe(Type<HeroGearPanel>& type);

    std::string TabName() const override;
    void Show() override;
    void SetUpGearSlots();

    std::vector<Handle<UIGearSlot>> gearSlots;

private:
    void OnRefreshUpgradeCatalogueComplete();
    void ShowGearDetailPanel(int slot, GearTokenPtr gearToken);
};

} // namespace glimmets
