/*
 * Blends along colour gradients, tests rectangles and vectors, and estimates texture memory. Each
 * function works from its arguments alone; rectangle overlap is reduced to one range test per
 * axis, and both axes must pass.
 */
#include "game/foundation/helpers/ValueUtils.h"

#include "engine/render/Texture.h"

namespace glimmets
{
namespace
{
bool RangesOverlap(float aMin, float aMax, float bMin, float bMax)
{
    const auto within = [](float value, float min, float max) { return value >= min && value <= max; };
    // The last two tests catch a range that lies wholly inside the other: for 0 to 10 and 3 to 5,
    // neither end of the first is within the second.
    return within(aMin, bMin, bMax) || within(aMax, bMin, bMax) || within(bMin, aMin, aMax) || within(bMax, aMin, aMax);
}
} // namespace

Color ColorUtils::LerpColors(std::span<const Color> colors, float t)
{
    // A single colour answers for every t, even above 1, so this comes before the range check.
    if (colors.size() == 1)
        return colors.front();
    if (colors.empty() || t > 1)
        throw OutOfRangeError(fmt::format("No colour at {} in a gradient of {}", t, colors.size()));
    const float position = t * static_cast<float>(colors.size() - 1);
    // Rounding up and stepping back keeps from + 1 inside the list at t = 1: three colours give
    // position 2, from 1 and a blend factor of 1. The max keeps from at 0 when t is 0.
    const int from = std::max(Math::CeilToInt(position), 1) - 1;
    return Color::Lerp(colors[from], colors[from + 1], position - static_cast<float>(from));
}

bool RectExtensions::Intersects(const Rect& a, const Rect& b)
{
    return RangesOverlap(a.x, a.XMax(), b.x, b.XMax()) && RangesOverlap(a.y, a.YMax(), b.y, b.YMax());
}

bool Vector3Extensions::Approximately(Vector3 a, Vector3 b)
{
    constexpr float tolerance = 0.001f;
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance && std::abs(a.z - b.z) < tolerance;
}

int64_t TextureUtils::GetApproximateBytes(const Texture& tex)
{
    // Starting with a 64-bit factor keeps the whole product in 64 bits.
    int64_t level = int64_t{GetBitsPerPixel()} * tex.Width() * tex.Height() / 8;
    int64_t total = level;
    // Each level has a quarter of the bytes of the one before, until the longer side reaches 1: a
    // 4 by 4 texture takes 64 + 16 + 4 = 84 bytes.
    for (int size = std::max(tex.Width(), tex.Height()); tex.GetSampling().mipmaps && size > 1; size /= 2)
    {
        level /= 4;
        total += level;
    }
    return total;
}
} // namespace glimmets
