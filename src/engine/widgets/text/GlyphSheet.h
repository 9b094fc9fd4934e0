// The one texture that all labels draw from. Glyphs are added as they are first needed; a full sheet starts afresh.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/render/Texture.h"
#include "engine/widgets/text/Font.h"

namespace engine
{

class GlyphSheet
{
public:
    struct Entry
    {
        /// In pixels from the pen.
        Rect area;
        Rect uv;
    };

    static GlyphSheet& Shared();

    /// A glyph of no size when the sheet has no room, until the next ClearIfFull.
    Entry Get(GlyphId glyph, int pixelSize, int outline);
    /// Forgets every glyph if one found no room; answers whether it did.
    bool ClearIfFull();
    Texture& GetTexture() { return texture; }

    /// Raised when the sheet has started afresh.
    Event<> rebuilt;

private:
    static constexpr int Side = 1024;

    static Image BlankImage();
    Entry Add(const GlyphBitmap& bitmap);

    std::map<std::tuple<GlyphId, int, int>, Entry> entries;
    Texture texture{BlankImage()};
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    bool full = false;
};

} // namespace engine
