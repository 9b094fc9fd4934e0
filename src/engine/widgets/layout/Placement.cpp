/*
 * Turns pivots, anchors and insets into the numbers the layout calculates with. The arithmetic on
 * enums relies on the order in which the header declares them, row by row from the top left.
 * Rectangles start at the bottom left and y grows upwards, so whatever is counted from the top is
 * flipped here.
 */
#include "engine/widgets/layout/Placement.h"

namespace engine
{

Insets Insets::FromList(std::span<const float> numbers)
{
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4)
        throw FormatError("Insets are one, two or four numbers");
    // The remainder repeats a short list: 10 and 20 become left 10, top 20, right 10, bottom 20.
    // Three numbers would not repeat evenly over the four edges and are refused above.
    return {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

Rect Insets::Shrink(const Rect& area) const
{
    // Margins larger than the area leave a size of 0, not a negative one.
    return {area.x + left, area.y + bottom, std::max(area.width - Total().x, 0.0f),
            std::max(area.height - Total().y, 0.0f)};
}

void Codec<Insets>::Read(const Json& json, Insets& insets, ReadContext&)
{
    insets = Insets::FromList(json.IsArray() ? FromJson<std::vector<float>>(json) : std::vector{json.AsFloat()});
}

Json Codec<Insets>::Write(const Insets& insets)
{
    // The long form is written whatever form was read; it reads back to the same insets.
    return Json::Array{insets.left, insets.top, insets.right, insets.bottom};
}

Vector2 PivotFraction(Pivot pivot)
{
    const int index = int(pivot);
    const int rowsFromTop = index / 3;
    // BottomRight is 8: column 2 gives x 1, and row 2 from the top gives y 0.
    return {float(index % 3) / 2, 1 - float(rowsFromTop) / 2};
}

std::pair<Align, Align> AlignmentOf(Anchor anchor)
{
    switch (anchor)
    {
    case Anchor::None:
        return {Align::Center, Align::Center};
    case Anchor::Fill:
        return {Align::Stretch, Align::Stretch};
    case Anchor::FillTop:
        return {Align::Stretch, Align::Start};
    case Anchor::FillBottom:
        return {Align::Stretch, Align::End};
    case Anchor::FillLeft:
        return {Align::Start, Align::Stretch};
    case Anchor::FillRight:
        return {Align::End, Align::Stretch};
    case Anchor::FillWidth:
        return {Align::Stretch, Align::Center};
    case Anchor::FillHeight:
        return {Align::Center, Align::Stretch};
    default:
        // The nine plain anchors form a grid whose columns and rows match Start, Center and End.
        // Right has index 5, so it is End across and Center down.
        const int index = int(anchor) - int(Anchor::TopLeft);
        return {Align(index % 3), Align(index / 3)};
    }
}

float ShareBefore(Align align)
{
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

Rect RectAround(Vector2 center, Vector2 size)
{
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

Rect Enclose(const Rect& a, const Rect& b)
{
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.XMax(), b.XMax()), std::max(a.YMax(), b.YMax())});
}

} // namespace engine
