/*
 * Each tab raises an event when chosen, and the controller answers by swapping which tab is locked
 * and which panel is shown. Init subscribes to the tabs and opens the default one, so it has to
 * run before clicks have an effect. GetAllAssetsToLoad lists the prefab paths that OnTabSelection
 * later instantiates from.
 */
#include "game/ui/buttons/UITab.h"

#include "game/assets/VAMAPI.h"
#include "game/ui/buttons/UIButton.h"

namespace glimmets
{

REGISTER_TYPE(UITab, Component);
REGISTER_TYPE(UITabbedPanelController, Component);

void UITab::Describe(Type<UITab>& type)
{
    type.Field("panelPrefabPath", &UITab::panelPrefabPath);
    type.Method("OnSelect", &UITab::OnSelect);
}

void UITab::SetButtonsEnabled(bool value)
{
    for (const auto& button : GetComponents<UIButton>())
        button->SetIsEnabled(value);
}

void UITabbedPanelController::Describe(Type<UITabbedPanelController>& type)
{
    type.OptionalField("defaultTab", &UITabbedPanelController::defaultTab);
    type.Field("tabCollection", &UITabbedPanelController::tabCollection);
}

void UITabbedPanelController::Init()
{
    for (const auto& tab : tabCollection)
    {
        // Dropping the old subscription first lets Init run again without handling one click
        // twice.
        tab->OnTabSelected.RemoveAll(this);
        tab->OnTabSelected += {this, &UITabbedPanelController::OnTabSelection};
    }
    if (!defaultTab)
        defaultTab = tabCollection.at(0);
    OnTabSelection(*defaultTab);
}

void UITabbedPanelController::OnTabSelection(UITab& selectedTab)
{
    if (currentTab.Get() == &selectedTab)
        return;
    if (currentTab)
    {
        currentTab->Deactivate();
        panels[currentTab]->SetActive(false);
    }
    selectedTab.Activate();
    // For a new tab the map adds an empty handle, and the reference lets the assignment below
    // store the new panel in place.
    Handle<SceneObject>& panel = panels[selectedTab];
    if (!panel)
        panel = Instantiate(VAMAPI::GetAsset<SceneObject>(selectedTab.panelPrefabPath), GetTransform());
    panel->SetActive(true);
    currentTab = selectedTab;
}

std::vector<std::string> UITabbedPanelController::GetAllAssetsToLoad() const
{
    std::vector<std::string> paths;
    for (const auto& tab : tabCollection)
        paths.push_back(tab->panelPrefabPath);
    return paths;
}

} // namespace glimmets
