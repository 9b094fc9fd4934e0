// Where to get an evolution material: a tab for each grade of its group, over the fusion that makes that grade and the
// missions that drop it.
#pragma once

#include "game/ui/grids/DynamicContent.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
class ScrollView;
class SpriteWidget;
} // namespace engine

namespace glimmets
{

class DynamicGrid;
class UIButton;
class UIColorWidgetCollection;
struct BasicResponsePayload;

class HeroFindMissionsEvo : public MenuBase, public DynamicContent::IDataSource
{
public:
    struct Context : MenuContextData
    {
        /// Follows the chosen tab.
        std::string EvoMaterialTag;
        /// After a fusion.
        Callback OnMaterialChanged;
    };

    static void Describe(Type<HeroFindMissionsEvo>& type);
    static void Open(const std::string& materialTag, Callback onMaterialChanged);

    void Awake() override;
    void Show(const MenuContext& context) override;
    MenuContext Hide() override;

    int DataCount() const override { return int(missionsToFind.size()); }
    std::any GetDataForIndex(int index) const override { return missionsToFind.at(size_t(index)); }
    Handle<SceneObject> GetPrefabForDataIndex(int index) const override;

private:
    struct TabUI
    {
        static void Describe(Type<TabUI>& type);

        Handle<UIButton> Button;
        Handle<Label> Amount;
    };

    void SelectTab(int index);
    void Redraw();
    void RepopulateScrollList();
    /// Empty for a grade that no fusion makes.
    std::any GetFusionCardContext();
    void OnFusionPressed(const std::string& materialTag);
    void OnFusionCompleted(const BasicResponsePayload& response);

    Handle<Label> title;
    std::vector<TabUI> tabsUI;
    Handle<SpriteWidget> icon;
    Handle<UIColorWidgetCollection> colorizer;
    Handle<ScrollView> scrollView;
    Handle<DynamicGrid> dynamicGrid;
    Handle<SceneObject> MissionCardPrefab;
    Handle<SceneObject> UpgradeCardPrefab;
    Handle<SceneObject> DisabledCardPrefab;
    Handle<SceneObject> emptyNotice;
    std::vector<std::any> missionsToFind;
    /// From the lowest grade.
    std::vector<std::string> associatedMaterials;
    int selectedTab = -1;
    bool waitingFusionServerResponse = false;
};

} // namespace glimmets
