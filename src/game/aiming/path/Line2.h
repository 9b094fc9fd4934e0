// A line in the plane: A·x + B·y + C = 0, and y = m·x + b unless it is vertical (m and b are then NaN).
#pragma once

namespace glimmets
{

struct Line2
{
    Line2(float x0, float y0, float x1, float y1);
    Line2(float m, float b);

    bool IsVerticalLine() const;
    bool IsHorizontalLine() const { return m == 0; }
    float DistanceOfPointFromLine(float x, float y) const;
    Line2 GetPerpendicularLineThroughPoint(float x, float y) const;
    // Never true of a vertical line.
    bool IsPointOnLine(float x, float y) const;

    float m, b;
    float A, B, C;
    float pointDistanceDenominator;
};

} // namespace glimmets
