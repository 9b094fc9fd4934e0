/*
 * Converts hex positions to and from text, JSON and points on the plane. The JSON codec goes
 * through Parse and ToString, which mirror each other. FromPixelOffset takes y downward while
 * ToPixelOffset gives positive rows a negative y, so y must change sign between the two.
 */
#include "game/maps/HexPosition.h"

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "game/Prelude.h"

namespace glimmets
{

HexPosition HexPosition::Parse(std::string_view text)
{
    const std::vector<std::string> pieces = Strings::Split(text, ',');
    // Pieces after the second are ignored, so "1,2,3" reads as 1,2.
    if (pieces.size() < 2)
        throw FormatError(fmt::format("\"{}\" is no hex position", text));
    return {ParseInt(pieces[0]), ParseInt(pieces[1])};
}

HexPosition HexPosition::FromPixelOffset(Vector2 pos, float height)
{
    const float size = height * 0.5f;
    const float q = (pos.x * 1.7320508f / 3 - pos.y / 3) / size;
    const float r = (2 * pos.y / 3) / size;
    // The three sum to zero, but rounded one by one they may not: 0.4, 0.4 and -0.8 become 0, 0
    // and -1. There q and r tie for the worst, the last return recomputes r, and the result is
    // 0,1.
    const float s = -q - r;
    const auto error = [](float value) { return std::abs(std::nearbyint(value) - value); };
    const auto nearest = [](float value) { return static_cast<int>(std::nearbyint(value)); };

    // The coordinate that rounds worst follows from the other two.
    if (error(q) > error(r) && error(q) > error(s))
        return {-nearest(s) - nearest(r), nearest(r)};
    if (error(s) > error(r))
        return {nearest(q), nearest(r)};
    return {nearest(q), -nearest(q) - nearest(s)};
}

std::string HexPosition::ToString() const
{
    return fmt::format("{0},{1}", X, Y);
}

int HexPosition::Distance(HexPosition b) const
{
    const int dx = X - b.X;
    const int dy = Y - b.Y;
    // From 0,0 to 1,1 the sum counts 2 steps; to 1,-1 it cancels and one step is enough.
    return std::max({std::abs(dx), std::abs(dy), std::abs(dx + dy)});
}

Vector2 HexPosition::ToPixelOffset() const
{
    const auto x = static_cast<float>(X);
    const auto y = static_cast<float>(Y);
    return {normalWidth * x + normalWidth * y * 0.5f, -rowDistance * y};
}

} // namespace glimmets

namespace engine
{

void Codec<glimmets::HexPosition>::Read(const Json& json, glimmets::HexPosition& value, ReadContext&)
{
    // A JSON null reads as the origin, 0,0.
    value = json.IsNull() ? glimmets::HexPosition{} : glimmets::HexPosition::Parse(json.AsString());
}

Json Codec<glimmets::HexPosition>::Write(const glimmets::HexPosition& value)
{
    return value.ToString();
}

} // namespace engine
