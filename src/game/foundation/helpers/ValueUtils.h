// Small calculations on colours, rectangles, vectors and textures.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class Texture;
}

namespace glimmets
{
namespace ColorUtils
{
/// The colour at a fraction of a gradient through evenly spaced colours. Throws beyond the last.
Color LerpColors(std::span<const Color> colors, float t);
} // namespace ColorUtils

namespace RectExtensions
{
/// Touching edges count.
bool Intersects(const Rect& a, const Rect& b);
} // namespace RectExtensions

namespace Vector3Extensions
{
/// Whether every component differs by less than a thousandth.
bool Approximately(Vector3 a, Vector3 b);
} // namespace Vector3Extensions

namespace TextureUtils
{
/// Every texture of the engine is RGBA with eight bits a channel.
constexpr int GetBitsPerPixel()
{
    return 32;
}
/// With its mipmap levels.
int64_t GetApproximateBytes(const Texture& tex);
} // namespace TextureUtils
} // namespace glimmets
