/*
 * Computes each child's cell from its index and moves it there, at once or by a spring.
 * RepositionNow only sets a flag and enables the component; the next Update lays out and disables
 * it again, so the grid has no per-frame work between requests. Reposition does the layout within
 * the call.
 */
#include "game/ui/grids/UIGrid.h"

#include "engine/core/Culture.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "engine/widgets/tween/Tweens.h"

namespace glimmets
{

namespace
{
constexpr float springStrength = 15;
}

REGISTER_TYPE(UIGrid, Component);

void UIGrid::Describe(Type<UIGrid>& type)
{
    type.Field("arrangement", &UIGrid::arrangement);
    type.Field("maxPerLine", &UIGrid::maxPerLine);
    type.Field("cellWidth", &UIGrid::cellWidth);
    type.Field("cellHeight", &UIGrid::cellHeight);
    type.Field("animateSmoothly", &UIGrid::animateSmoothly);
    type.Field("sorted", &UIGrid::sorted);
    type.Field("hideInactive", &UIGrid::hideInactive);
}

bool UIGrid::SortByNameAscending(const Handle<Transform>& a, const Handle<Transform>& b)
{
    return Collate(a->Name(), b->Name()) < 0;
}

bool UIGrid::SortByNameDescending(const Handle<Transform>& a, const Handle<Transform>& b)
{
    // Swaps the arguments instead of negating the result, so equal names still compare false both
    // ways, as a sort requires.
    return SortByNameAscending(b, a);
}

void UIGrid::Start()
{
    // The first layout jumps into place even when later ones are to be animated.
    const bool smooth = std::exchange(animateSmoothly, false);
    Reposition();
    animateSmoothly = smooth;
    SetEnabled(false);
}

void UIGrid::Update()
{
    if (mReposition)
        Reposition();
    SetEnabled(false);
}

void UIGrid::RepositionNow()
{
    mReposition = true;
    SetEnabled(true);
}

std::vector<Handle<Transform>> UIGrid::ChildrenInOrder() const
{
    std::vector<Handle<Transform>> children;
    for (const auto& child : GetTransform().Children())
        if (!hideInactive || child->GetObject().ActiveSelf())
            children.emplace_back(child);
    if (sorted != SortType::None)
        std::ranges::stable_sort(children, sorted == SortType::Ascending ? SortByNameAscending : SortByNameDescending);
    return children;
}

void UIGrid::Reposition()
{
    mReposition = false;
    const auto children = ChildrenInOrder();
    const int count = int(children.size());
    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
    // Rounds up: 7 children at 3 per line give (7 + 2) / 3 = 3 lines. Without children perLine is
    // 0, and the test avoids dividing by it.
    const int lines = count > 0 ? (count + perLine - 1) / perLine : 0;
    mGridWidth = IsHorizontal() ? perLine : lines;
    mGridHeight = IsHorizontal() ? lines : perLine;
    for (int i = 0; i < count; ++i)
    {
        Transform& child = *children[size_t(i)];
        const auto line = float(i / perLine);
        const auto place = float(i % perLine * (IsReversed() ? -1 : 1));
        const Vector3 target{(IsHorizontal() ? place : line) * cellWidth, -(IsHorizontal() ? line : place) * cellHeight,
                             child.LocalPosition().z};
        if (animateSmoothly)
            PositionSpring::Begin(child.GetObject(), target, springStrength);
        else
            child.SetLocalPosition(target);
    }
    if (const auto view = GetComponentInParent<ScrollView>())
        view->UpdateScrollbars();
}

} // namespace glimmets
