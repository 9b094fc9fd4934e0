#pragma once

#include "engine/core/Math.h"
#include "engine/io/Bytes.h"

namespace engine
{

/// A colour of one byte a channel, as pixels and vertices store it.
struct Color32
{
    Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    Color32(const Color& color);

    Color ToColor() const;
    bool operator==(const Color32&) const = default;

    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

/// Pixels in memory, the top row first, with alpha not multiplied in.
class Image
{
public:
    Image() = default;
    Image(int width, int height, Color32 fill = {0, 0, 0, 0});

    struct Size
    {
        int width = 0, height = 0;
    };

    /// Reads a PNG or JPEG file; throws FormatError for anything else.
    static Image Decode(ByteView file);
    /// Reads only the size from the file's header, and throws as Decode does.
    static Size ReadSize(ByteView file);
    Bytes EncodePng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::span<Color32> Pixels() { return pixels; }
    std::span<const Color32> Pixels() const { return pixels; }

    void FlipRows();
    /// Turns pixels whose colour is multiplied by their alpha into plain ones.
    void Unpremultiply();
    /// Gives clear pixels the colour of their visible neighbours, so that filtering leaves no dark fringe.
    void BleedEdges();

private:
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

} // namespace engine
