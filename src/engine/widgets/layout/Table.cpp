/*
 * Places active children in a grid whose columns and rows are each as large as their largest cell.
 * Reposition lays out the widgets, measures the children, works out where columns and rows start,
 * and then shifts each child. It runs at the first LateUpdate unless it was called before that,
 * and afterwards only on request.
 */
#include "engine/widgets/layout/Table.h"

#include "engine/widgets/layout/Layout.h"

namespace engine
{
REGISTER_TYPE(Table, Component);

namespace
{
// Turns lengths into the places where each starts, with the total as one more entry.
std::vector<float> Starts(const std::vector<float>& lengths, float spacing)
{
    std::vector<float> starts{0};
    for (float length : lengths)
        starts.push_back(starts.back() + length + spacing);
    // The last spacing is taken off so that the final entry is the true total: lengths 10 and 20
    // with spacing 5 give 0, 15 and 35.
    starts.back() -= spacing;
    return starts;
}
} // namespace

void Table::Describe(Type<Table>& type)
{
    type.Field("columns", &Table::columns);
    type.Field("spacing", &Table::spacing);
    type.Field("centered", &Table::centered);
}

void Table::Reposition()
{
    pending = false;
    // Widgets below need their current sizes before they can be measured.
    Layout::Update(GetObject());
    std::vector<std::pair<Transform*, Rect>> cells;
    for (Transform* child : GetTransform().ChildList())
        if (child->GetObject().ActiveSelf())
            if (const auto bounds = Layout::BoundsOf(*child, GetTransform()))
                cells.emplace_back(child, *bounds);
    if (cells.empty())
        return;

    const size_t perRow = columns > 0 ? std::min(size_t(columns), cells.size()) : cells.size();
    std::vector<float> widths(perRow);
    // Rounds up: five cells at two per row need three rows.
    std::vector<float> heights((cells.size() + perRow - 1) / perRow);
    for (size_t i = 0; i < cells.size(); ++i)
    {
        widths[i % perRow] = std::max(widths[i % perRow], cells[i].second.width);
        heights[i / perRow] = std::max(heights[i / perRow], cells[i].second.height);
    }

    const std::vector<float> lefts = Starts(widths, spacing.x);
    const std::vector<float> tops = Starts(heights, spacing.y);
    // Half the total to the left and half up, as rows run downwards: a table of 100 by 40 starts
    // at (-50, 20).
    const Vector2 origin = centered ? Vector2{-lefts.back(), tops.back()} / 2 : Vector2{};
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const auto& [child, bounds] = cells[i];
        const Vector2 corner = origin + Vector2{lefts[i % perRow], -tops[i / perRow]};
        // The child moves by the distance from its measured top left corner to the cell's, so its
        // own origin may lie anywhere in its content.
        child->SetLocalPosition(child->LocalPosition() + Vector3::FromXY(corner - Vector2{bounds.x, bounds.YMax()}));
    }
}

void Table::LateUpdate()
{
    if (pending)
        Reposition();
}

} // namespace engine
