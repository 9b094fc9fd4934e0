#include "game/actors/stats/StatType.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{

// Each figure is worked out in floats the way the screens work it out.
TEST(StatFiguresTest, FiguresReadWithoutTheirRoundOff)
{
    const struct
    {
        float value;
        const char* shown;
    } figures[] = {
        {(0.04f + 3.0f * 0.02f) * 100, "10"}, // a twig sword's attack at level 3, as a share
        {(0.02f + 5.0f * 0.01f) * 100, "7"},
        {0.01f * 100 + (0.02f + 5.0f * 0.01f) * 100, "8"},
        {0.01f * 5 * 100, "5"},
        {0.1f + 0.2f, "0.3"},
        {119.99999f, "120"},
        {-9.999999f, "-10"},
        {0.5f * 0.01f * 100, "0.5"},
        {12.5f, "12.5"},
        {33.33333f, "33.33333"}, // seven real digits stay
        {1234567.0f, "1234567"},
        {5000002.0f, "5000002"}, // a whole number carries no round-off, however many digits it has
        {9999999.0f, "9999999"},
        {0.0f, "0"},
        // Seven real digits that are not whole: a share, hit points, and figures too many float steps from a rounder
        // one, or from a round figure coarser than a whole number, to be round-off.
        {1234.5678f, "1234.568"},
        {1234567.5f, "1234568"},
        {234567.9f, "234567.9"},
        {2345679.25f, "2345679"},
        {9.999995f, "9.999995"},
    };
    for (const auto& figure : figures)
        EXPECT_EQ(StatUtils::FigureText(figure.value), figure.shown) << figure.value;
}

TEST(StatFiguresTest, TruncatedFiguresKeepTheirWholeNumber)
{
    // 0.01 x 5 x 100 comes to 4.9999995, and 0.155 x 100 is a true fraction that still truncates, as are the fractions
    // of the six- and seven-digit figures, far beyond round-off.
    const struct
    {
        float value;
        int whole;
    } figures[] = {
        {0.01f * 5 * 100, 5},  {0.01f * 30 * 100, 30}, {249.99997f, 250},     {0.155f * 100, 15},
        {28.99f, 28},          {-0.01f * 5 * 100, -5}, {2000001.0f, 2000001}, {-9999999.0f, -9999999},
        {1234567.5f, 1234567}, {234567.9f, 234567},    {999999.7f, 999999},   {2345679.25f, 2345679},
        {-999999.7f, -999999},
    };
    for (const auto& figure : figures)
        EXPECT_EQ(int(StatUtils::WithoutRoundOff(figure.value)), figure.whole) << figure.value;
}

} // namespace
} // namespace glimmets
