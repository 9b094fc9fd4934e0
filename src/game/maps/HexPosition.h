// The place of a tile on a map of pointy-top hexes, in axial coordinates: X steps right, Y steps down and half a hex
// to the right. In JSON it is the text "X,Y".
#pragma once

#include "engine/core/Codec.h"

namespace glimmets
{

struct HexPosition
{
    /// Corner to corner.
    static constexpr float normalHeight = 1;
    static constexpr float rowDistance = 0.75f * normalHeight;
    /// Side to side.
    static constexpr float normalWidth = 0.8660254f * normalHeight;

    static constexpr HexPosition At(int x, int y) { return {x, y}; }
    /// Throws FormatError.
    static HexPosition Parse(std::string_view text);
    /// The hex under a point whose y is measured downward, for hexes of that height.
    static HexPosition FromPixelOffset(engine::Vector2 pos, float height);

    std::string ToString() const;
    int Distance(HexPosition b) const;
    /// Of the centre; rows go toward negative y.
    engine::Vector2 ToPixelOffset() const;

    bool operator==(const HexPosition&) const = default;
    /// By row, then by column.
    std::strong_ordering operator<=>(const HexPosition& other) const
    {
        return std::tie(Y, X) <=> std::tie(other.Y, other.X);
    }

    int X = 0;
    int Y = 0;
};

} // namespace glimmets

namespace engine
{
DECLARE_CODEC(glimmets::HexPosition);
}
