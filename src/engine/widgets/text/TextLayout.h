// Turns a text into lines of placed glyphs. A text is shaped once, and can then be wrapped cheaply at any size.
#pragma once

#include "engine/core/Math.h"
#include "engine/widgets/text/Font.h"

namespace engine
{

/// Wrapped text. Places run right from the start of each line, in interface units.
struct TextLayout
{
    struct Glyph
    {
        GlyphId id;
        Vector2 pen;
        std::optional<Color> color;
    };

    struct Line
    {
        std::vector<Glyph> glyphs;
        float width = 0;
    };

    std::vector<Line> lines;
    float fontSize = 0;
    Vector2 size;
    /// A word was wider than a whole line and had to be cut in two.
    bool brokeWord = false;
};

class ShapedText
{
public:
    ShapedText() = default;
    /// With markup, "[RRGGBB]" starts a colour and "[-]" ends it.
    ShapedText(std::string_view text, bool markup);

    TextLayout Wrap(float fontSize, float maxWidth) const;

private:
    struct Word
    {
        std::vector<ShapedGlyph> glyphs;
        std::vector<std::optional<Color>> colors;
        float width = 0;
        float spaceBefore = 0;
        bool startsLine = false;
    };

    std::vector<Word> words;
};

/// The characters of a UTF-8 text; a malformed sequence becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

} // namespace engine
