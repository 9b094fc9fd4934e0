/*
 * Lays every data item out as a rectangle, then gives pooled cells to the run of items that
 * touches the panel's clipping area. Initialize and ReloadData build the rectangles; Update
 * compares the clipping area each frame and redraws only when it has changed. cellRects and
 * activeCells are both indexed by data item and are rebuilt together. Cells that are let go are
 * switched off by the commit at the end of UpdateCells.
 */
#include "game/ui/grids/DynamicGrid.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/Layout.h"

namespace glimmets
{

namespace
{
// Inclusive, so a cell that merely meets the edge of the area counts as visible.
bool Touches(const Rect& a, const Rect& b)
{
    return a.XMax() >= b.x && a.x <= b.XMax() && a.YMax() >= b.y && a.y <= b.YMax();
}
} // namespace

REGISTER_TYPE(DynamicGrid, Component);

void DynamicGrid::Describe(Type<DynamicGrid>& type)
{
    type.Field("arrangement", &DynamicGrid::arrangement);
    type.Field("rowAlignment", &DynamicGrid::rowAlignment);
    type.OptionalField("dataSourceObject", &DynamicGrid::dataSourceObject);
    type.Field("maxPerRow", &DynamicGrid::maxPerRow);
    type.Field("startOnEnable", &DynamicGrid::startOnEnable);
    type.Field("recycleCells", &DynamicGrid::recycleCells);
}

bool DynamicGrid::IsReversed() const
{
    return arrangement == Arrangement::Vertical_Reversed || arrangement == Arrangement::Horizontal_Reversed;
}

void DynamicGrid::OnEnable()
{
    if (startOnEnable && !initialized)
        Initialize();
}

void DynamicGrid::Update()
{
    if (!initialized)
        return;
    // A screen that is filled before it is on show has its final size only later.
    if ((scrollView->ViewRect().Size() - viewSize).SqrMagnitude() > 1)
    {
        ReloadData();
        scrollView->ResetPosition();
    }
    UpdateCells();
}

void DynamicGrid::Initialize()
{
    Layout::Update(GetObject());
    scrollView = GetComponentInParent<ScrollView>();
    dataSource = dataSourceObject ? dataSourceObject->GetComponent<DynamicContent::IDataSource>() : nullptr;
    // Leaves initialized false, so Update stays idle and a later ReloadData tries again.
    if (!scrollView || !dataSource)
        return;
    cellPool.emplace(GetTransform());
    fullArea = GetObject().GetOrAddComponent<Widget>();
    fullArea->pivot = LeadingEdge();
    scrollView->contentPivot = fullArea->pivot;
    BuildCellRects();
    initialized = true;
    UpdateCells();
}

Pivot DynamicGrid::LeadingEdge() const
{
    switch (arrangement)
    {
    case Arrangement::Vertical:
        return Pivot::Top;
    case Arrangement::Vertical_Reversed:
        return Pivot::Bottom;
    case Arrangement::Horizontal:
        return Pivot::Left;
    case Arrangement::Horizontal_Reversed:
        return Pivot::Right;
    }
    throw InvalidOperationError(fmt::format("Unsupported arrangement: {}", int(arrangement)));
}

void DynamicGrid::ReloadData()
{
    if (!initialized)
        return Initialize();
    // Must precede Clear, as activeCells points into the pool and would be left with dangling
    // pointers.
    DeactivateAllCells();
    if (!recycleCells)
        cellPool->Clear();
    BuildCellRects();
    // The area may be the same as before, and UpdateCells would then skip the redraw for the new
    // data.
    lastClippingArea.reset();
    UpdateCells();
}

// Fills rows item by item and closes a row when the next item no longer fits. Offsets grow away
// from the leading edge, and a row is as long as its longest cell.
void DynamicGrid::BuildCellRects()
{
    viewSize = scrollView->ViewRect().Size();
    cellRects.assign(size_t(dataSource->DataCount()), {});
    activeCells.assign(cellRects.size(), nullptr);
    const float available = IsVertical() ? viewSize.x : viewSize.y;
    float offset = 0;
    float used = 0;
    float rowLength = 0;
    int rowStart = 0;
    const auto closeRow = [&](int end) {
        AlignRow({cellRects.begin() + rowStart, cellRects.begin() + end}, std::exchange(used, 0.0f));
        offset += std::exchange(rowLength, 0.0f);
        rowStart = end;
    };
    for (int i = 0; i < CellsCount(); ++i)
    {
        const Vector2 size =
            cellPool->GetCellSize(dataSource->GetPrefabForDataIndex(i), dataSource->GetDataForIndex(i));
        const float cross = IsVertical() ? size.x : size.y;
        const float length = IsVertical() ? size.y : size.x;
        // The first test lets an item wider than the view have a row of its own, instead of
        // closing an empty one. With 300 available and cells 100 across, the fourth cell starts a
        // new row even if maxPerRow is larger.
        if (i > rowStart && (used + cross > available || i - rowStart >= maxPerRow))
            closeRow(i);
        // A rectangle starts at its lower or left edge. In a Vertical grid, a cell 50 high at
        // offset 100 starts at -150 and ends at -100. Both coordinates get this value; AlignRow
        // then replaces the one across the row.
        const float start = Direction() > 0 ? offset : -offset - length;
        cellRects[size_t(i)] = {start, start, size.x, size.y};
        used += cross;
        rowLength = std::max(rowLength, length);
    }
    // The last row has no following item to close it. Without data this closes an empty row and
    // the length stays 0.
    closeRow(CellsCount());
    contentLength = offset;
    SizeFullArea(offset);
    scrollView->UpdateScrollbars();
}

void DynamicGrid::AlignRow(std::span<Rect> row, float used) const
{
    // Start, Middle and End put none, half or all of the spare room before the row. With 300
    // available and 200 used, Middle gives -150 + 100 / 2 = -100.
    const float available = IsVertical() ? viewSize.x : viewSize.y;
    // From the centre, growing rightwards in a row and downwards in a column.
    float edge = -available / 2 + (available - used) * float(rowAlignment) / 2;
    for (Rect& cell : row)
    {
        // In a column the height is added before the sign is turned, because y is the lower edge:
        // from -100, two cells 100 high get y = 0 and y = -100.
        if (IsVertical())
            cell.x = std::exchange(edge, edge + cell.width);
        else
            cell.y = -(edge += cell.height);
    }
}

void DynamicGrid::SizeFullArea(float contentLength)
{
    Vector2 size = viewSize;
    Vector3 position = GetTransform().LocalPosition();
    float& length = IsVertical() ? size.y : size.x;
    (IsVertical() ? position.y : position.x) = -Direction() * length / 2;
    // length refers into size, so the position above has to be taken first, from the view alone: a
    // Vertical grid in a view 600 high sits at y = 300 however long its content is.
    length = std::max(length, contentLength);
    fullArea->SetSize({std::trunc(size.x), std::trunc(size.y)});
    GetTransform().SetLocalPosition(position);
}

// Brings the clipping rectangle into the space of cellRects by taking off the grid's own position,
// which suffices only while the grid has no scale or rotation.
Rect DynamicGrid::GetAdjustedClippingArea() const
{
    Rect area = scrollView->GetPanel()->ClipRect();
    area.x -= GetTransform().LocalPosition().x;
    area.y -= GetTransform().LocalPosition().y;
    return area;
}

void DynamicGrid::UpdateCells()
{
    if (const Rect area = GetAdjustedClippingArea(); area != lastClippingArea)
    {
        lastClippingArea = area;
        const auto visible = [&](const Rect& cell) { return Touches(cell, area); };
        const auto first = std::ranges::find_if(cellRects, visible);
        // Cells of different lengths may leave gaps in the run, in the row at its edge.
        const auto last = std::find_if(cellRects.rbegin(), cellRects.rend(), visible);
        // The reverse iterator becomes an index here: if item 7 of 10 is the last visible, rend()
        // - last is 8, and 8 - 1 gives 7.
        if (first == cellRects.end())
            RedrawCells(-1, -1);
        else
            RedrawCells(int(first - cellRects.begin()), int(cellRects.rend() - last) - 1);
    }
    if (cellPool->CommitChanges())
        scrollView->UpdateScrollbars();
}

void DynamicGrid::RedrawCells(int first, int last)
{
    if (first == firstActiveCell && last == lastActiveCell)
        return;
    if (first < 0)
        return DeactivateAllCells();
    // Letting go comes before taking, so that the new items can have the freed cells. Going from
    // 0..5 to 2..7 frees 0 and 1 for 6 and 7 if the template name is the same, and leaves 2 to 5
    // as they are.
    if (recycleCells && firstActiveCell >= 0)
        for (int i = firstActiveCell; i <= lastActiveCell; ++i)
            if (i < first || i > last)
                DeactivateCell(i);
    for (int i = first; i <= last; ++i)
        ActivateCell(i);
    firstActiveCell = first;
    lastActiveCell = last;
}

void DynamicGrid::ActivateCell(int index)
{
    // The pointer stays good while the pool grows, since adding at the end of a deque does not
    // move its elements.
    RecyclableCell*& cell = activeCells[size_t(index)];
    if (cell)
        return;
    cell = &cellPool->GetAvailable(dataSource->GetPrefabForDataIndex(index));
    const Vector2 centre = GetCellRect(index).Center();
    cell->cellObject->GetTransform().SetLocalPosition({centre.x, centre.y, 0});
    cell->Use(dataSource->GetDataForIndex(index));
}

void DynamicGrid::DeactivateCell(int index)
{
    if (RecyclableCell* cell = std::exchange(activeCells[size_t(index)], nullptr))
        cell->StopUsing();
}

void DynamicGrid::DeactivateAllCells()
{
    cellPool->DeactivateAll();
    std::ranges::fill(activeCells, nullptr);
    firstActiveCell = lastActiveCell = -1;
}

} // namespace glimmets
