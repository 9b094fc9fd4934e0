// Places its children on a grid of equal cells, the first at its origin, when asked to.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class UIGrid : public Component
{
public:
    /// The direction in which items follow each other within a line.
    enum class Arrangement
    {
        Horizontal,
        Vertical,
        Horizontal_Reversed,
        Vertical_Reversed
    };
    /// By name.
    enum class SortType
    {
        None,
        Ascending,
        Descending
    };

    static void Describe(Type<UIGrid>& type);
    static bool SortByNameAscending(const Handle<Transform>& a, const Handle<Transform>& b);
    static bool SortByNameDescending(const Handle<Transform>& a, const Handle<Transform>& b);

    void Reposition();
    /// Asks for a layout in the next frame.
    void RepositionNow();
    /// The columns and rows of the last layout.
    int GridWidth() const { return mGridWidth; }
    int GridHeight() const { return mGridHeight; }
    bool IsHorizontal() const { return int(arrangement) % 2 == 0; }
    bool IsVertical() const { return !IsHorizontal(); }
    bool IsReversed() const { return arrangement >= Arrangement::Horizontal_Reversed; }

    Arrangement arrangement = Arrangement::Horizontal;
    /// 0 puts everything in one line.
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    bool animateSmoothly = false;
    SortType sorted = SortType::None;
    bool hideInactive = true;

private:
    void Start() override;
    void Update() override;
    std::vector<Handle<Transform>> ChildrenInOrder() const;

    int mGridWidth = 0;
    int mGridHeight = 0;
    bool mReposition = false;
};
ENUM_NAMES(UIGrid::Arrangement, Horizontal, Vertical, Horizontal_Reversed, Vertical_Reversed)
ENUM_NAMES(UIGrid::SortType, None, Ascending, Descending)

} // namespace glimmets
