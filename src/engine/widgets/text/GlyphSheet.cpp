/*
 * Packs glyph bitmaps into one square texture, left to right along shelves stacked downwards, and
 * remembers where each combination of glyph, size and outline went. Once a glyph finds no room,
 * later ones are refused too until ClearIfFull wipes the sheet. Entries handed out before that
 * point at wiped pixels, so their holders must ask again when `rebuilt` is raised.
 */
#include "engine/widgets/text/GlyphSheet.h"

#include "engine/core/Lifetime.h"

namespace engine
{

GlyphSheet& GlyphSheet::Shared()
{
    static RunState<GlyphSheet> sheet;
    return *sheet;
}

Image GlyphSheet::BlankImage()
{
    // Add writes alpha alone, so the texels stay white and soft edges do not darken.
    return {Side, Side, {255, 255, 255, 0}};
}

GlyphSheet::Entry GlyphSheet::Get(GlyphId glyph, int pixelSize, int outline)
{
    const auto [entry, isNew] = entries.try_emplace({glyph, pixelSize, outline});
    if (isNew)
        entry->second = Add(Font::Default().Draw(glyph, pixelSize, float(outline)));
    // An empty entry from a full sheet is remembered as well, until ClearIfFull forgets it.
    return entry->second;
}

bool GlyphSheet::ClearIfFull()
{
    if (!std::exchange(full, false))
        return false;
    entries.clear();
    texture.EditPixels() = BlankImage();
    shelfX = shelfY = shelfHeight = 0;
    rebuilt.RaiseGuarded();
    return true;
}

GlyphSheet::Entry GlyphSheet::Add(const GlyphBitmap& bitmap)
{
    // A clear pixel all round keeps the edges soft and the neighbours out.
    const int width = bitmap.width + 2;
    const int height = bitmap.height + 2;
    if (shelfX + width > Side)
    {
        shelfY += std::exchange(shelfHeight, 0);
        shelfX = 0;
    }
    full = full || shelfY + height > Side || width > Side;
    if (full || bitmap.coverage.empty())
        return {};

    Image& image = texture.EditPixels();
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            image.At(shelfX + 1 + x, shelfY + 1 + y).a = bitmap.coverage[y * bitmap.width + x];

    // Area and uv count upwards, image rows downwards. With `top` 20 and 24 rows, `height` is 26
    // and the area starts at -5, one pixel below the glyph.
    const Entry entry{
        {float(bitmap.left - 1), float(bitmap.top + 1 - height), float(width), float(height)},
        {float(shelfX) / Side, 1 - float(shelfY + height) / Side, float(width) / Side, float(height) / Side}};
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return entry;
}

} // namespace engine
