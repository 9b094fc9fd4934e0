// Lines up the child widgets of its object as a column, a row or a grid of equal columns. Children that are inactive
// or anchored take no part. The object's own widget fits the content on any axis where it has no size.
#pragma once

#include "engine/widgets/Widget.h"

namespace engine
{

class Stack : public Component
{
public:
    enum class Direction
    {
        Column,
        Row,
        Grid
    };

    struct Slot
    {
        Handle<Widget> widget;
        Rect area;
    };

    static void Describe(Type<Stack>& type);

    Vector2 ContentSize(float width) const;
    /// Where each child goes when the stack has `area` to fill.
    std::vector<Slot> Arrange(const Rect& area) const;

    Direction direction = Direction::Column;
    int columns = 2;
    float spacing = 16;
    Insets padding;
    /// Across the direction. Stretch centres the children that have a size of their own.
    Align align = Align::Stretch;
    /// Along the direction, when nothing grows. Stretch spreads the children out.
    Align justify = Align::Start;
    /// In a row, the children with no width of their own share the room equally.
    bool evenly = false;

private:
    struct Item
    {
        Handle<Widget> widget;
        Vector2 size; // margins included
    };

    std::vector<Item> Measure(float width) const;
    void ShareWidth(std::vector<Item>& items, float width) const;
    float LengthOf(const std::vector<Item>& items) const;
    Align CrossAlign(const Widget& widget) const;
    float CellWidth(float width) const;
    std::vector<Slot> ArrangeLine(std::vector<Item> items, const Rect& inner) const;
    std::vector<float> RowHeights(const std::vector<Item>& items) const;
    std::vector<Slot> ArrangeGrid(const std::vector<Item>& items, const Rect& inner) const;
};
ENUM_NAMES(Stack::Direction, Column, Row, Grid)

} // namespace engine
