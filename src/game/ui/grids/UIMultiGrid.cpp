/*
 * Sorts items into labelled grids, built on demand for each sort tag under a shared table. AddItem
 * only parents an item; RepositionImmediate then lays everything out and leaves Update to reset
 * the scroll position. ClearAll moves the items out before it empties the table, then AddItem
 * starts again with new groups.
 */
#include "game/ui/grids/UIMultiGrid.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/ui/UIUtils.h"

namespace glimmets
{

REGISTER_TYPE(UILabelledGrid, Component);
REGISTER_TYPE(UIMultiGrid, Component);

void UILabelledGrid::Describe(Type<UILabelledGrid>& type)
{
    type.Field("label", &UILabelledGrid::label);
    type.Field("grid", &UILabelledGrid::grid);
}

void UIMultiGrid::Describe(Type<UIMultiGrid>& type)
{
    type.Field("gridTable", &UIMultiGrid::gridTable);
    type.OptionalField("scrollView", &UIMultiGrid::scrollView);
    type.Field("labelledGridPrefab", &UIMultiGrid::labelledGridPrefab);
}

void UIMultiGrid::AddItem(const std::string& sortTag, SceneObject& item)
{
    if (!grids.contains(sortTag))
        AddLabelledGrid(sortTag);
    item.GetTransform().SetParent(grids[sortTag]->grid->GetTransform(), Keep::Local);
    items.emplace_back(item);
}

void UIMultiGrid::AddLabelledGrid(const std::string& sortTag)
{
    const auto group = UIUtils::AddChild(*gridTable, labelledGridPrefab)->GetComponent<UILabelledGrid>();
    group->label->SetText(LocalizeUtils::GetUpperString(sortTag));
    group->SetName(sortTag);
    grids[sortTag] = group;
}

void UIMultiGrid::RepositionImmediate()
{
    // The grids come first, because the table stacks them and needs their final extents.
    for (const auto& [tag, group] : grids)
        group->grid->Reposition();
    gridTable->Reposition();
    requestResetPosition = true;
}

void UIMultiGrid::ClearAll(const std::vector<Handle<SceneObject>>& survivors)
{
    // The survivors may still sit inside the groups, so they must leave before ClearChildren
    // removes those. Null handles are skipped.
    for (const auto& item : survivors)
        if (item)
            item->GetTransform().SetParent(GetTransform().Parent(), Keep::Local);
    grids.clear();
    UIUtils::ClearChildren(*gridTable);
}

void UIMultiGrid::Update()
{
    // The request is used up even without a scrollView, which is optional.
    if (std::exchange(requestResetPosition, false) && scrollView)
        scrollView->ResetPosition();
}

} // namespace glimmets
