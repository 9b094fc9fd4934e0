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
    /// Fetches the rows when it holds none.
    void LoadCheatTree();
    /// Drops the rows, so that the list shows the tree and its values as they are now.
    void OnExecuted();

    int DataCount() const override;
    std::any GetDataForIndex(int index) const override;
    Handle<SceneObject> GetPrefabForDataIndex(int) const override { return itemPrefab; }

private:
    void Start() override { OnExecuted(); }

    Handle<DynamicGrid> dynamicGrid;
    Handle<SceneObject> itemPrefab;
    mutable Cheats::CheatItem::List visibleTreeData;
};

class CheatMenuCard : public Component, public DynamicContent::ICellHandler
{
public:
    struct AlignedObject
    {
        static void Describe(Type<AlignedObject>& type);

        Handle<Transform> transform;
        /// From the row's edge.
        int offset = 0;
    };

    struct ContextInfo
    {
        std::shared_ptr<Cheats::CheatItem> CheatItem;
        /// After a press.
        Callback OnExecuted;
    };

    static void Describe(Type<CheatMenuCard>& type);

    std::any Context() const override { return context; }
    void SetContext(const std::any& data) override;
    Vector2 GetSizeForContext(const std::any& data) const override;

    void OnPressed();
    void Redraw();
    /// Narrows the row by the indent, and moves what sits at its edges with them.
    void ApplySize(float indentWidth);

private:
    static constexpr float indentPerDepth = 32;

    void Start() override { ApplySize(Indent()); }
    void Update() override;
    void OnDisable() override { UnregisterChangeNotification(); }
    void RegisterChangeNotification();
    void UnregisterChangeNotification();
    void OnContextChanged() { Redraw(); }
    float Indent() const { return context.CheatItem ? float(context.CheatItem->Depth() - 1) * indentPerDepth : 0; }

    Handle<Label> nameLabel;
    Handle<Label> valueLabel;
    Handle<SceneObject> checkmarkTrue;
    Handle<SceneObject> checkmarkFalse;
    Handle<Transform> arrowIcon;
    Handle<UIColorWidget> bgColor;
    Handle<Widget> sizeWidget;
    Handle<Transform> xOffsetParent;
    std::vector<Handle<Widget>> widthToResize;
    std::vector<AlignedObject> leftAligned;
    std::vector<AlignedObject> rightAligned;
    ContextInfo context;
    float requestResizeWithIndent = -1;
    bool notificationRegistered = false;
    /// The node whose changes the card follows.
    std::weak_ptr<Cheats::CheatItem> heard;
};

} // namespace glimmets
