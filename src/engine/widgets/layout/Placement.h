// The words in which a widget says where it belongs.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace engine
{

/// The point of a widget's rectangle that lies on its object's origin.
enum class Pivot
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};
ENUM_NAMES(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// Where a widget sits in the nearest widget above it. FillTop spans the width along the top edge, and so on.
enum class Anchor
{
    None,
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Fill,
    FillTop,
    FillBottom,
    FillLeft,
    FillRight,
    FillWidth,
    FillHeight
};
ENUM_NAMES(Anchor, None, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Fill, FillTop,
           FillBottom, FillLeft, FillRight, FillWidth, FillHeight)

/// Along one axis, in reading order: Start is left or top.
enum class Align
{
    Start,
    Center,
    End,
    Stretch
};
ENUM_NAMES(Align, Start, Center, End, Stretch)

/// Room kept at the four edges. Written as one number, as [across, down] or as [left, top, right, bottom].
struct Insets
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static Insets FromList(std::span<const float> numbers);
    Vector2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& area) const;
};

DECLARE_CODEC(Insets);

/// The pivot as fractions of the size, from the bottom left.
Vector2 PivotFraction(Pivot pivot);
/// How an anchor aligns across and down.
std::pair<Align, Align> AlignmentOf(Anchor anchor);
/// The part of the spare room that an alignment leaves in front of the content.
float ShareBefore(Align align);

Rect RectAround(Vector2 center, Vector2 size);
Rect Enclose(const Rect& a, const Rect& b);

} // namespace engine
