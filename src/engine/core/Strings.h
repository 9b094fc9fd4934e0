// Helpers for UTF-8 text. Case and character classes follow Unicode and never depend on the player's culture.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::Strings
{
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// The lines of a text without their "\n" or "\r\n"; a final line break starts no further line.
std::vector<std::string> Lines(std::string_view text);
std::string Join(std::string_view separator, const std::vector<std::string>& parts);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// The same, as a part of the text given, for reading without a copy.
std::string_view TrimView(std::string_view text);
std::string_view TrimStartView(std::string_view text);
std::string_view TrimEndView(std::string_view text);
/// Whether the text is empty or only white space.
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);

/// Case is mapped character by character, so the number of characters never changes.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The forms in which two names that read alike are equal: compatibility forms and case are folded, what draws
/// nothing is dropped (format characters, blank glyphs, the dot that a dotted capital I brings to its small i), and so
/// are marks laid over a letter; small capitals read as capitals, look-alike letters of other scripts are replaced by
/// those they pass for, and white space is trimmed. Some letters pass for others in one case only (Cyrillic "т" reads
/// as "T" in capitals, "rn" as "m" in small letters), so there is a form for each. Only for comparing; never shown.
struct NameSkeletons
{
    std::string lower;
    std::string upper;

    /// Whether the names read alike in either case.
    bool ReadAlike(const NameSkeletons& other) const { return lower == other.lower || upper == other.upper; }
    /// Whether this name ends in what reads like the other one, in either case.
    bool EndsAlike(const NameSkeletons& other) const
    {
        return lower.ends_with(other.lower) || upper.ends_with(other.upper);
    }
    /// Whether nothing of the name would be seen.
    bool IsEmpty() const { return lower.empty(); }
};
NameSkeletons NameSkeleton(std::string_view text);
/// The most combining marks, drawn over, under or round one character, that follow one another in the composed text.
int MostMarksOnOneCharacter(std::string_view text);
/// The text with each no-break space, of whatever width, as a plain space.
std::string PlainSpaces(std::string_view text);

/// Length and positions in UTF-16 units, which is how every limit on characters is counted.
int Utf16Length(std::string_view text);
/// At most `maxLength` UTF-16 units, never ending in half a character.
std::string Utf16Truncate(std::string_view text, int maxLength);

/// Malformed input becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
bool IsUpper(char32_t character);
bool IsWhiteSpace(char32_t character);
/// C0 and C1 control characters and DEL.
bool IsControl(char32_t character);
/// A character that draws as blank although it is neither white space nor a format character: the braille blank and
/// the Hangul fillers, which count as a symbol and as letters, and the object replacement character.
bool IsBlankGlyph(char32_t character);
/// Whether a renderer may draw nothing for it: a format character (the bidirectional controls, zero-width spaces and
/// joiners, the soft hyphen, tags) or any other code point that Unicode lets text show as nothing (variation
/// selectors, fillers).
bool IsIgnorable(char32_t character);
/// One of the code points that Unicode keeps out of text for good: U+FDD0 to U+FDEF and the last two of every plane.
bool IsNoncharacter(char32_t character);
/// Whether a combining mark of one script follows a character of another, or nothing at all, so that it belongs to
/// no writing around it. Marks that serve many scripts, such as the accents, may follow any character.
bool HasMarkOfAnotherScript(std::string_view text);
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
} // namespace engine::Strings
