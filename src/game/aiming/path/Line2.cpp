/*
 * Keeps both forms of a line together, so that distances work for vertical lines too.
 */
#include "game/aiming/path/Line2.h"

#include "game/Prelude.h"

namespace glimmets
{

Line2::Line2(float x0, float y0, float x1, float y1) : m(NAN), b(NAN), A(1), B(0), C(-x0), pointDistanceDenominator(1)
{
    // The initial values already describe the vertical line x = x0, and returning here avoids a
    // division by zero.
    if (x0 == x1)
        return;
    const float slope = (y0 - y1) / (x0 - x1);
    *this = Line2(slope, y0 - slope * x0);
}

Line2::Line2(float m, float b) : m(m), b(b), A(m), B(-1), C(b), pointDistanceDenominator(std::sqrt(m * m + 1)) {}

bool Line2::IsVerticalLine() const
{
    return std::isnan(m);
}

float Line2::DistanceOfPointFromLine(float x, float y) const
{
    return std::abs(A * x + B * y + C) / pointDistanceDenominator;
}

Line2 Line2::GetPerpendicularLineThroughPoint(float x, float y) const
{
    if (IsVerticalLine())
        return {0, y};
    if (IsHorizontalLine())
        return {x, y, x, y + 1};
    // For m = 2 through (4, 1) this gives slope -0.5 and b = 1 + 4 / 2 = 3.
    return {-1 / m, y + x / m};
}

bool Line2::IsPointOnLine(float x, float y) const
{
    return Math::Approximately(y, m * x + b);
}

} // namespace glimmets
