/*
 * Cuts text into words shaped once in ems, which can then be wrapped at many font sizes without
 * shaping again. The ShapedText constructor decodes the text, turns markup into a colour per
 * character, and splits at blanks and after ideographs. Wrap multiplies the stored widths by the
 * font size and fills lines from the left. The UTF-8 helpers convert to and from the code points
 * used here.
 */
#include "engine/widgets/text/TextLayout.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine
{
namespace
{
constexpr float SpaceWidth = 0.28f;
constexpr float WidthTolerance = 0.01f;

// Both lists have the same length, and an index means the same character in each. No colour stands
// for the label's own.
struct ColoredText
{
    std::u32string characters;
    std::vector<std::optional<Color>> colors;
};

std::optional<Color> ReadColorTag(std::u32string_view text)
{
    if (text.size() < 8 || text[0] != '[' || text[7] != ']')
        return std::nullopt;
    // The six hex digits build one number: [FF8000] gives red 255 / 255, green 128 / 255 and blue
    // 0.
    int value = 0;
    for (char32_t character : text.substr(1, 6))
    {
        // u_digit also accepts digits of other scripts, such as full-width ones, so those are
        // ruled out first.
        const int digit = character < 128 ? u_digit(UChar32(character), 16) : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + digit;
    }
    return Color{float(value >> 16) / 255, float((value >> 8) & 255) / 255, float(value & 255) / 255, 1};
}

ColoredText ReadMarkup(std::u32string_view text, bool markup)
{
    ColoredText result;
    // A stack of the colours in force. Its bottom entry stays, so a surplus [-] is swallowed
    // without effect and back() is valid.
    std::vector<std::optional<Color>> open{std::nullopt};
    while (!text.empty())
    {
        if (const auto color = markup ? ReadColorTag(text) : std::nullopt)
        {
            open.push_back(color);
            text.remove_prefix(8);
        }
        else if (markup && text.starts_with(U"[-]"))
        {
            open.resize(std::max<size_t>(open.size() - 1, 1));
            text.remove_prefix(3);
        }
        else
        {
            // A malformed tag ends up here too and is shown character by character.
            result.characters += text.front();
            result.colors.push_back(open.back());
            text.remove_prefix(1);
        }
    }
    return result;
}

bool IsBlank(char32_t character)
{
    // Tabs and other control characters count as blanks. A no-break space does not, so it holds
    // its neighbours together.
    return character <= U' ';
}

bool AllowsBreakAfter(char32_t character)
{
    return u_getIntPropertyValue(UChar32(character), UCHAR_LINE_BREAK) == U_LB_IDEOGRAPHIC;
}

// The ideograph that ends a word belongs to it: two letters and two ideographs in a row give a
// word of three characters, then one of one.
size_t EndOfWord(std::u32string_view text, size_t at)
{
    while (at < text.size() && !IsBlank(text[at]))
        if (AllowsBreakAfter(text[at++]))
            break;
    return at;
}
} // namespace

ShapedText::ShapedText(std::string_view text, bool markup)
{
    const ColoredText source = ReadMarkup(DecodeUtf8(text), markup);
    const std::u32string_view characters = source.characters;
    Word word;
    for (size_t at = 0; at < characters.size();)
    {
        // A line break becomes a word without glyphs, so two in a row leave an empty line between.
        if (characters[at] == U'\n')
            words.push_back({.startsLine = true});
        if (IsBlank(characters[at]))
        {
            // Blanks add up until the next word takes them, three making 0.84 em; those before a
            // line break are dropped.
            word.spaceBefore = characters[at++] == U'\n' ? 0 : word.spaceBefore + SpaceWidth;
            continue;
        }
        const size_t end = EndOfWord(characters, at);
        word.glyphs = Font::Default().Shape(characters.substr(at, end - at));
        for (const ShapedGlyph& glyph : word.glyphs)
        {
            word.width += glyph.advance;
            // The glyph counts characters from the start of its word, hence the added `at`.
            word.colors.push_back(source.colors[at + glyph.character]);
        }
        words.push_back(std::exchange(word, {}));
        at = end;
    }
    // Blanks at the end are kept as a word without glyphs, so that the line's width includes them.
    if (word.spaceBefore > 0)
        words.push_back(word);
}

TextLayout ShapedText::Wrap(float fontSize, float maxWidth) const
{
    TextLayout layout{.lines = {{}}, .fontSize = fontSize};
    // A line without glyphs accepts whatever comes, so even a glyph wider than `maxWidth` is
    // placed instead of opening lines forever. The tolerance absorbs rounding when the room equals
    // the measured width.
    const auto fits = [&](float ems) {
        return layout.lines.back().glyphs.empty() ||
               layout.lines.back().width + ems * fontSize <= maxWidth + WidthTolerance;
    };
    for (const Word& word : words)
    {
        // The space is dropped where the line wraps. At size 20 and width 100, a line of 70 cannot
        // take 5.6 of space and a word of 30, so the word opens the next line without the space.
        if (word.startsLine || (!word.glyphs.empty() && !fits(word.spaceBefore + word.width)))
            layout.lines.emplace_back();
        else if (fits(word.spaceBefore))
            layout.lines.back().width += word.spaceBefore * fontSize;

        for (size_t i = 0; i < word.glyphs.size(); ++i)
        {
            const ShapedGlyph& glyph = word.glyphs[i];
            // A word that fits no line by itself is split between glyphs, and `brokeWord` makes
            // Label::Fitted try a smaller size.
            if (!fits(glyph.advance))
            {
                layout.lines.emplace_back();
                layout.brokeWord = true;
            }
            TextLayout::Line& line = layout.lines.back();
            // The offsets move this glyph alone; the next one starts from the advance.
            const Vector2 pen{line.width + glyph.offsetX * fontSize, glyph.offsetY * fontSize};
            line.glyphs.push_back({glyph.id, pen, word.colors[i]});
            line.width += glyph.advance * fontSize;
        }
    }
    for (const TextLayout::Line& line : layout.lines)
        layout.size.x = std::max(layout.size.x, line.width);
    layout.size.y = float(layout.lines.size()) * fontSize * Font::LineHeight;
    return layout;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = int32_t(text.size());
    for (int32_t at = 0; at < length;)
    {
        UChar32 character = 0;
        // Malformed bytes become U+FFFD, and `at` moves forward even then, so the loop ends.
        U8_NEXT_OR_FFFD(bytes, at, length, character);
        characters += char32_t(character);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters)
{
    // The append macro does not check for room, so the string starts with the four bytes a code
    // point can need and is cut to the used length afterwards.
    std::string text(characters.size() * U8_MAX_LENGTH, '\0');
    size_t length = 0;
    for (char32_t character : characters)
        U8_APPEND_UNSAFE(text, length, character);
    text.resize(length);
    return text;
}

} // namespace engine
