// A bar of tabs, each with a panel that is made from the asset library when first chosen and then kept.
#pragma once

#include "game/Prelude.h"

#include <map>

namespace glimmets
{

class UITab : public Component
{
public:
    static void Describe(Type<UITab>& type);

    void OnSelect() { OnTabSelected(*this); }
    /// The active tab cannot be chosen again.
    void Activate() { SetButtonsEnabled(false); }
    void Deactivate() { SetButtonsEnabled(true); }

    std::string panelPrefabPath;
    Event<UITab&> OnTabSelected;

private:
    void SetButtonsEnabled(bool value);
};

class UITabbedPanelController : public Component
{
public:
    static void Describe(Type<UITabbedPanelController>& type);

    /// The panels' assets must be loaded by now.
    void Init();
    void OnTabSelection(UITab& selectedTab);
    std::vector<std::string> GetAllAssetsToLoad() const;

    /// The first when not set.
    Handle<UITab> defaultTab;
    std::vector<Handle<UITab>> tabCollection;

private:
    std::map<Handle<UITab>, Handle<SceneObject>> panels;
    Handle<UITab> currentTab;
};

} // namespace glimmets
