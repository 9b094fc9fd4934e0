/*
 * Scrolls to an element by its index in the grid, counted along the grid's own direction from a
 * reset view.
 */
#include "game/ui/grids/LumoUtils.h"

namespace glimmets
{

void LumoUtils::FocusScrollViewGridElement(ScrollView& scroll, UIGrid& grid, const SceneObject& target, EAnchors anchor)
{
    auto elements = grid.GetTransform().Children();
    // The index must match the layout, so inactive children are dropped and the rest sorted as the
    // grid does. A target that is not among them leaves the view alone.
    std::erase_if(elements, [](const auto& element) { return !element->GetObject().ActiveSelf(); });
    std::ranges::stable_sort(elements, UIGrid::SortByNameAscending);
    const auto found = std::ranges::find(elements, &target.GetTransform(), &Handle<Transform>::Get);
    if (found != elements.end())
        FocusScrollViewGridElement(scroll, grid, int(found - elements.begin()), int(elements.size()), anchor);
}

void LumoUtils::FocusScrollViewGridElement(ScrollView& scroll, UIGrid& grid, int targetIndex, int count,
                                           EAnchors anchor)
{
    scroll.ResetPosition();
    const float cell = grid.IsVertical() ? grid.cellHeight : grid.cellWidth;
    const float view = grid.IsVertical() ? scroll.ViewRect().height : scroll.ViewRect().width;
    if (view > float(count) * cell)
        return grid.Reposition();
    // The anchor takes none, half or all of the spare room: with cells of 100, a view of 300 and
    // index 5, CENTER gives 500 - 200 / 2 = 400.
    const float wanted = float(targetIndex) * cell - (view - cell) * float(anchor) / 2;
    const float offset = Math::Clamp(wanted, 0.0f, float(count) * cell - view);
    scroll.MoveRelative((grid.IsVertical() ? Vector3::up : Vector3::left) * offset);
}

} // namespace glimmets
