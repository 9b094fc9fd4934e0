/*
 * Measures the child widgets that take part and turns their sizes into slots. ContentSize and
 * Arrange both begin with Measure, so the size a stack asks for and the places it hands out follow
 * the same rules. Item sizes include margins throughout, and Layout::Place takes the margins off
 * again inside each cell. Rows share out their width while measuring, because heights can depend
 * on it; columns share out their height only when arranging. Nothing is stored between calls, and
 * Layout applies the slots.
 */
#include "engine/widgets/layout/Stack.h"

#include "engine/widgets/layout/Layout.h"

namespace engine
{
REGISTER_TYPE(Stack, Component);

namespace
{
Vector2 OuterSize(const Widget& widget, float width, bool stretch)
{
    const Vector2 margins = widget.margin.Total();
    // The widget is offered what its margins leave, and they are added back to the answer.
    return Layout::Measure(widget, std::max(width - margins.x, 0.0f), stretch) + margins;
}
} // namespace

void Stack::Describe(Type<Stack>& type)
{
    type.Field("direction", &Stack::direction);
    type.Field("columns", &Stack::columns);
    type.Field("spacing", &Stack::spacing);
    type.Field("padding", &Stack::padding);
    type.Field("align", &Stack::align);
    type.Field("evenly", &Stack::evenly);
    type.Field("justify", &Stack::justify);
}

Vector2 Stack::ContentSize(float width) const
{
    // Padding is taken off the offer here and added to the result at the end.
    const std::vector<Item> items = Measure(width - padding.Total().x);
    Vector2 size;
    // The largest item counts on both axes; the branches below replace the axis along which items
    // add up.
    for (const Item& item : items)
        size = {std::max(size.x, item.size.x), std::max(size.y, item.size.y)};
    if (direction == Direction::Row)
        size.x = LengthOf(items);
    else if (direction == Direction::Column)
        size.y = LengthOf(items);
    else if (!items.empty())
    {
        const std::vector<float> rows = RowHeights(items);
        // Every column is as wide as the widest item: three columns of 100 with spacing 16 need
        // 116 * 3 - 16 = 332.
        size = {(size.x + spacing) * float(columns) - spacing,
                std::reduce(rows.begin(), rows.end()) + spacing * float(rows.size() - 1)};
    }
    return size + padding.Total();
}

std::vector<Stack::Slot> Stack::Arrange(const Rect& area) const
{
    const Rect inner = padding.Shrink(area);
    std::vector<Item> items = Measure(inner.width);
    return direction == Direction::Grid ? ArrangeGrid(items, inner) : ArrangeLine(std::move(items), inner);
}

std::vector<Stack::Item> Stack::Measure(float width) const
{
    const float offered = direction == Direction::Grid ? CellWidth(width) : width;
    std::vector<Item> items;
    for (const Transform* child : GetTransform().ChildList())
    {
        const Handle<Widget> widget = child->GetObject().ActiveSelf() ? child->GetComponent<Widget>() : nullptr;
        if (widget && widget->anchor == Anchor::None)
            items.push_back({widget, OuterSize(*widget, offered, false)});
    }
    // With an unbounded offer there is no real room to share, and growing children would become
    // enormous. Half is the limit because padding and margins may already have been taken off.
    if (direction == Direction::Row && width < Layout::Unbounded / 2)
        ShareWidth(items, width);
    return items;
}

// Growing children share what the others leave. If the row is still too long, texts and the like give way.
void Stack::ShareWidth(std::vector<Item>& items, float width) const
{
    const bool anyGrows = evenly || std::ranges::any_of(items, [](const Item& item) { return item.widget->grow > 0; });
    if (!anyGrows && LengthOf(items) <= width)
        return;
    // A weight of 0 keeps an item's width. With `evenly`, the yielding items count the same;
    // otherwise `grow` decides; if nothing grows, yielding items shrink in proportion to their
    // width.
    const auto weightOf = [&](const Item& item) {
        const bool yields = item.widget->size.x <= 0 && item.widget->Stretches();
        if (evenly)
            return yields ? 1.0f : 0.0f;
        return anyGrows ? item.widget->grow : yields ? item.size.x : 0;
    };
    // The items that share give their own widths back to the room. With width 300, no spacing, a
    // fixed item of 100 and texts of 200 and 100, the room is 300 - 400 + 300 = 200, and the texts
    // get about 133 and 67.
    float room = width - LengthOf(items);
    float totalWeight = 0;
    for (const Item& item : items)
    {
        totalWeight += weightOf(item);
        room += weightOf(item) > 0 ? item.size.x : 0;
    }
    for (Item& item : items)
        if (const float weight = weightOf(item); weight > 0)
        {
            const float share = std::max(room, 0.0f) * weight / totalWeight;
            // The height is measured again at the new width, as a narrower text may need more
            // lines.
            item.size = {share, OuterSize(*item.widget, share, true).y};
        }
}

float Stack::LengthOf(const std::vector<Item>& items) const
{
    // Starting one spacing short leaves gaps only between items: two items of 50 with spacing 16
    // give 116.
    float length = items.empty() ? 0 : -spacing;
    for (const Item& item : items)
        length += spacing + (direction == Direction::Row ? item.size.x : item.size.y);
    return length;
}

Align Stack::CrossAlign(const Widget& widget) const
{
    // Children that cannot stretch would otherwise be pulled to the full breadth.
    return align == Align::Stretch && !widget.Stretches() ? Align::Center : align;
}

float Stack::CellWidth(float width) const
{
    // One spacing is added because the last column has none after it: 316 wide with two columns
    // and spacing 16 gives 332 / 2 - 16 = 150.
    return (width + spacing) / float(std::max(columns, 1)) - spacing;
}

std::vector<Stack::Slot> Stack::ArrangeLine(std::vector<Item> items, const Rect& inner) const
{
    const bool isRow = direction == Direction::Row;
    float totalGrow = 0;
    for (Item& item : items)
        if (!isRow && item.widget->grow > 0)
        {
            totalGrow += item.widget->grow;
            // Growing children lose their measured height before the spare room is counted, so
            // `grow` alone sets their shares. With 300 left, grows of 1 and 2 give 100 and 200.
            item.size.y = 0;
        }
    float spare = (isRow ? inner.width : inner.height) - LengthOf(items);
    if (totalGrow > 0)
    {
        for (Item& item : items)
            item.size.y += std::max(spare, 0.0f) * item.widget->grow / totalGrow;
        // The growing children have used up the room, so `justify` has nothing left to place.
        spare = 0;
    }

    // Spreading needs at least two items, which also keeps the division below from being by zero.
    // A spare of 60 among three items widens each gap by 30.
    const bool spreads = justify == Align::Stretch && items.size() > 1;
    const float gap = spacing + (spreads ? spare / float(items.size() - 1) : 0);
    float along = spreads ? 0 : spare * ShareBefore(justify);
    std::vector<Slot> slots;
    for (const auto& [widget, size] : items)
    {
        // Columns run down from the top edge, so `along` is subtracted.
        const Rect cell = isRow ? Rect{inner.x + along, inner.y, size.x, inner.height}
                                : Rect{inner.x, inner.YMax() - along - size.y, inner.width, size.y};
        const Align cross = CrossAlign(*widget);
        slots.push_back(
            {widget, Layout::Place(*widget, cell, isRow ? Align::Stretch : cross, isRow ? cross : Align::Stretch)});
        along += (isRow ? size.x : size.y) + gap;
    }
    return slots;
}

std::vector<float> Stack::RowHeights(const std::vector<Item>& items) const
{
    std::vector<float> heights;
    for (size_t i = 0; i < items.size(); ++i)
    {
        // A new row opens at each multiple of the column count, so five items in two columns give
        // three heights, the last from one item.
        if (i % size_t(std::max(columns, 1)) == 0)
            heights.push_back(0);
        heights.back() = std::max(heights.back(), items[i].size.y);
    }
    return heights;
}

std::vector<Stack::Slot> Stack::ArrangeGrid(const std::vector<Item>& items, const Rect& inner) const
{
    const float cellWidth = CellWidth(inner.width);
    std::vector<Slot> slots;
    float top = inner.YMax();
    for (float height : RowHeights(items))
    {
        // The number of slots so far is also the index of the next item, which ends a part-filled
        // last row early.
        for (int column = 0; column < std::max(columns, 1) && slots.size() < items.size(); ++column)
        {
            const Handle<Widget>& widget = items[slots.size()].widget;
            const Rect cell{inner.x + float(column) * (cellWidth + spacing), top - height, cellWidth, height};
            slots.push_back({widget, Layout::Place(*widget, cell, CrossAlign(*widget), CrossAlign(*widget))});
        }
        top -= height + spacing;
    }
    return slots;
}

} // namespace engine
