// Items in groups: a grid under a heading for each sort tag, all stacked in one table.
#pragma once

#include "engine/widgets/layout/Table.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "engine/widgets/text/Label.h"
#include "game/ui/grids/UIGrid.h"

#include <map>

namespace glimmets
{

class UILabelledGrid : public Component
{
public:
    static void Describe(Type<UILabelledGrid>& type);

    Handle<Label> label;
    Handle<UIGrid> grid;
};

class UIMultiGrid : public Component
{
public:
    static void Describe(Type<UIMultiGrid>& type);

    /// The item is placed by the next reposition.
    void AddItem(const std::string& sortTag, SceneObject& item);
    void RepositionImmediate();
    int GridCount() const { return int(grids.size()); }
    /// Drops the groups. The items live on, beside this object.
    void ClearAll() { ClearAll(std::exchange(items, {})); }
    void ClearAll(const std::vector<Handle<SceneObject>>& survivors);

    Handle<Table> gridTable;
    Handle<ScrollView> scrollView;
    Handle<SceneObject> labelledGridPrefab;

private:
    void Update() override;
    void AddLabelledGrid(const std::string& sortTag);

    std::map<std::string, Handle<UILabelledGrid>> grids;
    std::vector<Handle<SceneObject>> items;
    bool requestResetPosition = false;
};

} // namespace glimmets
