/*
 * Converts pixels between files, bytes and floating-point colours, and repairs their alpha and
 * edges in place. Decoding and encoding go through stb with four channels, which matches the
 * layout of Color32, so whole images are copied without converting single pixels.
 */
#include "engine/render/Image.h"

#include "engine/core/Errors.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine
{
namespace
{

constexpr int channels = 4;

std::uint8_t ToByte(float value)
{
    // Adding a half rounds to the nearest byte, as the cast alone cuts off: 0.5 gives 128.
    // Clamping first keeps values outside 0 to 1 from wrapping.
    return static_cast<std::uint8_t>(Math::Clamp01(value) * 255 + 0.5f);
}

} // namespace

Color32::Color32(const Color& color) : Color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)) {}

Color Color32::ToColor() const
{
    return Color::FromBytes(r, g, b, a);
}

Image::Image(int width, int height, Color32 fill) : width(width), height(height)
{
    if (width < 0 || height < 0)
        throw ArgumentError(fmt::format("An image cannot be {}x{}", width, height));
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Image Image::Decode(ByteView file)
{
    int width = 0, height = 0;
    // Four channels are requested whatever the file holds, so the copy below fits exactly. The
    // pointer frees stb's memory even if a later line throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, nullptr, channels),
        stbi_image_free);
    if (!decoded)
        throw FormatError(fmt::format("Not a readable image: {}", stbi_failure_reason()));
    Image image(width, height);
    std::memcpy(static_cast<void*>(image.pixels.data()), decoded.get(), image.Pixels().size_bytes());
    return image;
}

Image::Size Image::ReadSize(ByteView file)
{
    Size size;
    if (!stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &size.width, &size.height, nullptr))
        throw FormatError(fmt::format("Not a readable image: {}", stbi_failure_reason()));
    return size;
}

Bytes Image::EncodePng() const
{
    Bytes file;
    // May be called several times for one file, so each piece is added at the end.
    const auto append = [](void* context, void* data, int size) {
        Bytes& bytes = *static_cast<Bytes*>(context);
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size);
    };
    if (pixels.empty() ||
        !stbi_write_png_to_func(append, &file, width, height, channels, pixels.data(), width * channels))
        throw InvalidOperationError(fmt::format("A {}x{} image cannot be written as PNG", width, height));
    return file;
}

void Image::FlipRows()
{
    // Stops at the middle: of five rows, 0 and 4 then 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

void Image::Unpremultiply()
{
    for (Color32& pixel : pixels)
    {
        // Alpha 0 cannot be divided by, and alpha 255 would change nothing.
        if (pixel.a == 0 || pixel.a == 255)
            continue;
        // A channel of 64 at alpha 128 becomes 127. The limit catches channels greater than their
        // alpha, which would overflow the byte.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>(std::min(*channel * 255 / pixel.a, 255));
    }
}

void Image::BleedEdges()
{
    const auto mostVisibleAround = [this](int x, int y) {
        Color32 best = At(x, y);
        for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row)
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column)
                if (At(column, row).a > best.a)
                    best = At(column, row);
        return best;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (At(x, y).a == 0)
            {
                At(x, y) = mostVisibleAround(x, y);
                // Back to clear, so the picture looks the same and this pixel does not pass its
                // borrowed colour on to the next. The colour thus spreads by one pixel only.
                At(x, y).a = 0;
            }
}

} // namespace engine
