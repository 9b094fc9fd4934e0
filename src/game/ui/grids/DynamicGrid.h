// A scrolling list or grid of any length, in which only the items in view have a cell. It sits on a child of a
// scroll view, with its origin at the middle of the view's leading edge.
#pragma once

#include "engine/widgets/scroll/ScrollView.h"
#include "game/ui/grids/RecyclableCellPool.h"

namespace glimmets
{

class DynamicGrid : public Component
{
public:
    enum class Arrangement
    {
        Vertical,
        Vertical_Reversed,
        Horizontal,
        Horizontal_Reversed
    };
    enum class RowAlignment
    {
        Start,
        Middle,
        End
    };

    static void Describe(Type<DynamicGrid>& type);

    /// Shows new or changed data.
    void ReloadData();
    int CellsCount() const { return int(cellRects.size()); }
    Rect GetCellRect(int index) const { return cellRects.at(size_t(index)); }
    /// How long the cells reach along the scrolling axis, as last laid out.
    float ContentLength() const { return contentLength; }
    bool IsVertical() const { return arrangement <= Arrangement::Vertical_Reversed; }
    bool IsHorizontal() const { return !IsVertical(); }
    bool IsReversed() const;

    Arrangement arrangement = Arrangement::Vertical;
    RowAlignment rowAlignment = RowAlignment::Middle;
    /// Carries the data source.
    Handle<SceneObject> dataSourceObject;
    int maxPerRow = 1;
    bool startOnEnable = false;
    /// When off, a cell once shown stays.
    bool recycleCells = true;

private:
    void OnEnable() override;
    void Update() override;

    void Initialize();
    Pivot LeadingEdge() const;
    /// +1 when later rows lie further up or right.
    float Direction() const { return IsVertical() == IsReversed() ? 1 : -1; }
    void BuildCellRects();
    void AlignRow(std::span<Rect> row, float used) const;
    void SizeFullArea(float contentLength);
    Rect GetAdjustedClippingArea() const;
    void UpdateCells();
    void RedrawCells(int first, int last);
    void ActivateCell(int index);
    void DeactivateCell(int index);
    void DeactivateAllCells();

    bool initialized = false;
    Handle<ScrollView> scrollView;
    Handle<Widget> fullArea;
    Handle<DynamicContent::IDataSource> dataSource;
    std::optional<RecyclableCellPool> cellPool;
    Vector2 viewSize;
    float contentLength = 0;
    std::vector<Rect> cellRects;
    std::vector<RecyclableCell*> activeCells;
    std::optional<Rect> lastClippingArea;
    int firstActiveCell = -1;
    int lastActiveCell = -1;
};
ENUM_NAMES(DynamicGrid::Arrangement, Vertical, Vertical_Reversed, Horizontal, Horizontal_Reversed)
ENUM_NAMES(DynamicGrid::RowAlignment, Start, Middle, End)

} // namespace glimmets
