// The overlay that lists the open rows of the cheat tree, and the card of one row.
#pragma once

#include "engine/widgets/text/Label.h"
#include "game/devtools/cheats/CheatItem.h"
#include "game/foundation/SingletonBehavior.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/grids/DynamicGrid.h"

namespace glimmets
{

class CheatMenu : public SingletonBehavior<CheatMenu>, public DynamicContent::IDataSource
{
public:
    static constexpr const char* cheatMenuPath = "UI/CheatMenu/CheatMenu.prefab";

    static void Describe(Type<CheatMenu>& type);
    static void Show() { ShowOverlay(cheatMenuPath); }
    /// Loads the template, and lays it over the menus.
    static void ShowOverlay(const std::string& path);
    static void CloseIfOpen();

    void Close();
    void OnExecuted();

    int DataCount() const override { return int(visibleTreeData.size()); }
    std::any GetDataForIndex(int index) const override { return visibleTreeData.at(size_t(index)); }
    Handle<SceneObject> GetPrefabForDataIndex(int) const override { return itemPrefab; }

private:
    void Start() override { OnExecuted(); }

    Handle<DynamicGrid> dynamicGrid;
    Handle<SceneObject> itemPrefab;
    Cheats::CheatItem::List visibleTreeData;
};

class CheatMenuCard : public DynamicContent::Cell<std::shared_ptr<Cheats::CheatItem>>
{
public:
    static void Describe(Type<CheatMenuCard>& type);

    void OnPressed();

private:
    static constexpr float indentPerDepth = 32;

    void Show(const std::shared_ptr<Cheats::CheatItem>& node) override;
    void OnDisable() override { UnregisterChangeNotification(); }
    void UnregisterChangeNotification();
    void Redraw();

    Handle<Label> nameLabel;
    Handle<Label> valueLabel;
    Handle<SceneObject> checkmarkTrue;
    Handle<SceneObject> checkmarkFalse;
    Handle<Transform> arrowIcon;
    Handle<UIColorWidget> bgColor;
    Handle<Widget> indented;
    std::weak_ptr<Cheats::CheatItem> heard;
};

} // namespace glimmets
