/*
 * Wraps the hero list in a menu: the portraits are loaded before it shows, the list is switched on
 * and off with it, and the sort button is passed on to the list.
 */
#include "game/heroes/list/HeroImprovePanel.h"

#include "game/actors/ActorUtils.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/foundation/EventManager.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/list/UIHeroSelect.h"

namespace glimmets
{

REGISTER_MENU(HeroImprovePanel, MenuBase, "UI/Heroes/HeroImprovePanel");

void HeroImprovePanel::Describe(Type<HeroImprovePanel>& type)
{
    type.Field("heroSelect", &HeroImprovePanel::heroSelect);
    type.Method("OnSortButtonClick", &HeroImprovePanel::OnSortButtonClick);
}

Routine HeroImprovePanel::OnPrepare(MenuContext, Callback)
{
    const GlimmetManager& glimmets = GlimmetManager::Instance();
    std::vector<std::string> portraits;
    for (const std::string& tag : heroSelect->GetHeroList())
    {
        // Portraits differ by evolution, so the path must use the hero's own level: an owned hero
        // at level 3 loads the portrait for 3, one not owned that for 1.
        const int evoLevel = glimmets.ContainsGlimmet(tag) ? glimmets.GetGlimmetLevelData(tag)->EvoLevel() : 1;
        portraits.push_back(ActorUtils::GetPortraitPath(tag, evoLevel));
    }
    // The menu itself is given as the owner of the loaded portraits.
    co_await AssetsRegistrar::LoadAssetsRoutine(this, portraits);
}

void HeroImprovePanel::Show(const MenuContext&)
{
    EventManager::NotifyEvent("Tutorial.CheckForComboTutorial");
    heroSelect->GetObject().SetActive(true);
}

MenuContext HeroImprovePanel::Hide()
{
    heroSelect->GetObject().SetActive(false);
    return MenuBase::Hide();
}

void HeroImprovePanel::OnSortButtonClick()
{
    heroSelect->CycleSortMode();
}

} // namespace glimmets
