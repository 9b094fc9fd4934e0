// The game's typeface with its fallbacks for other scripts: shapes words and draws single glyphs.
// Measures are in ems and unhinted, so a layout is the same at every window size.
#pragma once

namespace engine
{

/// One glyph of one of the font's faces.
struct GlyphId
{
    uint16_t face = 0;
    uint16_t index = 0;
    auto operator<=>(const GlyphId&) const = default;
};

struct ShapedGlyph
{
    GlyphId id;
    int character = 0; // index in the shaped text
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// Coverage rows from the top; `left` and `top` lead from the pen to the first pixel.
struct GlyphBitmap
{
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

class Font
{
public:
    static constexpr float LineHeight = 1.2f;
    /// From the top of a line to its baseline, chosen so that capitals sit in the middle.
    static constexpr float Baseline = 0.94f;

    static Font& Default();
    ~Font();

    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    /// The glyph at `pixelSize` pixels to the em, grown by `outline` pixels all round.
    GlyphBitmap Draw(GlyphId glyph, int pixelSize, float outline) const;

private:
    struct Faces;

    Font();
    uint16_t FaceFor(char32_t character) const;
    void ShapeRun(std::u32string_view text, size_t start, size_t end, std::vector<ShapedGlyph>& glyphs) const;

    std::unique_ptr<Faces> faces;
};

} // namespace engine
