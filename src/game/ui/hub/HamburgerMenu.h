// The hub's side menu: a list of ways to the main places of the game, shown over whichever screen is open.
#pragma once

#include "game/ui/hub/HamburgerCells.h"

namespace glimmets
{

class DynamicGrid;

class HamburgerMenu : public Component, public DynamicContent::IDataSource
{
public:
    static void Describe(Type<HamburgerMenu>& type);

    /// The list is made at the first showing and kept: its texts and the tower button's kind stay as they were then.
    void Show();
    void Hide();
    bool IsShowing() const { return isShowing; }
    void OnTapDebug();

    int DataCount() const override { return static_cast<int>(items.size()); }
    std::any GetDataForIndex(int index) const override { return items.at(index).item; }
    Handle<SceneObject> GetPrefabForDataIndex(int index) const override { return items.at(index).Prefab; }

private:
    struct HamburgerItem
    {
        Handle<SceneObject> Prefab;
        std::any item;
    };

    void OnDisable() override;

    void TryBuildList();
    void AddBattleItems();
    void AddTowerItem();
    void AddHeroItems();
    void AddMyAccountItems();
    void AddInformationItems();
    void AddHeader(const char* key);
    void AddButton(const char* key, const char* icon, Callback onPress, std::string actionablePath = {});

    Handle<SceneObject> headerTemplate;
    Handle<SceneObject> buttonTemplate;
    Handle<DynamicGrid> grid;
    Handle<SceneObject> debugButton;
    std::string helpUrl;
    std::string privacyUrl;
    std::string termsUrl;
    std::vector<HamburgerItem> items;
    bool hasRequestedBackground = false;
    bool isShowing = false;
};

} // namespace glimmets
