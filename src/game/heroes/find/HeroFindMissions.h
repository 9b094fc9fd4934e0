// The missions in which an item can be won.
#pragma once

#include "game/ui/grids/DynamicContent.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
class Widget;
class ScrollView;
} // namespace engine

namespace glimmets
{

class DynamicGrid;
class UIColorWidgetCollection;

class HeroFindMissions : public MenuBase, public DynamicContent::IDataSource
{
public:
    struct Context : MenuContextData
    {
        /// The hero or item that the list is about.
        std::string DataTag;
        /// Shown as it stands.
        std::string Title;
        /// May be empty.
        std::string Element;
        /// Tile ids.
        std::vector<std::string> Missions;
    };

    static void Describe(Type<HeroFindMissions>& type);

    void Show(const MenuContext& context) override;
    int DataCount() const override { return int(missionsToFind.size()); }
    std::any GetDataForIndex(int index) const override;
    Handle<SceneObject> GetPrefabForDataIndex(int) const override { return findMissionPrefab; }

private:
    /// The list is as tall as its cards, up to a limit, and the popup as tall as the list.
    void FitListToCards();

    Handle<Label> title;
    Handle<ScrollView> scrollView;
    Handle<DynamicGrid> dynamicGrid;
    Handle<SceneObject> findMissionPrefab, emptyNotice;
    Handle<UIColorWidgetCollection> colorizer;
    Handle<Widget> missionsList;
    float maxListHeight = 0;
    std::vector<std::string> missionsToFind;
};

} // namespace glimmets
