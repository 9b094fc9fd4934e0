/*
 * Works on UTF-8 text by whole Unicode characters, with ICU supplying the character data. Next
 * decodes and Append encodes, and MapCharacters joins them for changes that turn one character
 * into one other. The trims are built on views, with the string forms copying the result.
 * NameSkeleton reduces a name to a form in which look-alikes match, and the Is functions classify
 * single characters. Malformed input becomes U+FFFD when decoded, while failures that ICU reports
 * become exceptions through RequireSuccess.
 */
#include "engine/core/Strings.h"

#include "engine/core/Errors.h"

#include <fmt/ranges.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

namespace engine::Strings
{
namespace
{
/// Reads the character at `offset` and moves past it.
char32_t Next(std::string_view text, size_t& offset)
{
    UChar32 character = 0;
    // Malformed bytes read as U+FFFD and still move the offset on, so loops over broken text come
    // to an end. The offset must be below the text's size.
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);
    return static_cast<char32_t>(character);
}

void Append(std::string& text, char32_t character)
{
    // The macro below checks nothing, so surrogates and values above U+10FFFF are replaced first.
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character))
        character = U'\uFFFD';
    char bytes[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}

// Maps one character to exactly one, so a mapping can change the length in bytes but not the
// number of characters.
std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t))
{
    std::string result;
    result.reserve(text.size());
    for (size_t offset = 0; offset < text.size();)
        Append(result, map(Next(text, offset)));
    return result;
}

// The what completes the sentence "Text could not be ...". ICU's warnings do not count as
// failures.
void RequireSuccess(UErrorCode status, const char* what)
{
    if (U_FAILURE(status))
        throw InvalidOperationError(fmt::format("Text could not be {}: {}", what, u_errorName(status)));
}

/// Shared by all threads: ICU allows that for a checker that is only read.
const USpoofChecker& SpoofChecker()
{
    // Opened once, on first use. The pointer owns the checker before the status is tested, so a
    // failure closes it, and the next call tries again.
    static const std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> opened(uspoof_open(&status), uspoof_close);
        RequireSuccess(status, "checked for look-alikes");
        return opened;
    }();
    return *checker;
}

/// The combining class of marks drawn over a letter, such as a stroke through it.
constexpr uint8_t OverlayClass = 1;

/// The capital letter that a small capital stands for, found by its name: "LATIN LETTER SMALL CAPITAL M" reads as
/// "LATIN CAPITAL LETTER M". The character itself when it is none, or its capital does not exist.
UChar32 CapitalOfSmallCapital(UChar32 character)
{
    // ASCII and anything but lowercase letters leave here, which spares them the slow search by
    // name.
    if (character < 0x80 || !u_islower(character))
        return character;
    UErrorCode status = U_ZERO_ERROR;
    char name[128];
    u_charName(character, U_UNICODE_CHAR_NAME, name, sizeof name, &status);
    // A failed lookup gives an empty name, which holds no small capital and so returns the
    // character. The status is therefore still a success when the second lookup starts.
    std::string wanted = U_SUCCESS(status) ? name : "";
    const size_t smallCapital = wanted.find(" LETTER SMALL CAPITAL ");
    if (smallCapital == std::string::npos)
        return character;
    wanted.replace(smallCapital, std::string_view(" LETTER SMALL CAPITAL ").size(), " CAPITAL LETTER ");
    const UChar32 capital = u_charFromName(U_UNICODE_CHAR_NAME, wanted.c_str(), &status);
    return U_SUCCESS(status) ? capital : character;
}

// The normalizer belongs to ICU and is shared, so callers get a reference and must not delete it.
const icu::Normalizer2& Normalizer(const icu::Normalizer2* (*instance)(UErrorCode&), const char* what)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = instance(status);
    RequireSuccess(status, what);
    return *normalizer;
}
} // namespace

std::vector<std::string> Split(std::string_view text, char separator)
{
    return Split(text, std::string_view(&separator, 1));
}

// Gives one part more than there are separators: "a,,b" has an empty middle part, "a," an empty
// last one, and empty text gives one empty part. An empty separator is refused because the search
// would not move forward.
std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    if (separator.empty())
        throw ArgumentError("Cannot split at an empty separator");
    std::vector<std::string> parts;
    // The <= lets a separator at the very end yield its empty last part. After the last part,
    // start lies beyond the size and the loop ends.
    for (size_t start = 0; start <= text.size();)
    {
        const size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return parts;
}

std::vector<std::string> Lines(std::string_view text)
{
    // Split returns at least one part, so back() is valid. One empty last part is dropped: "a\n"
    // is one line, "a\n\n" is two, and empty text has none.
    std::vector<std::string> lines = Split(text, '\n');
    if (lines.back().empty())
        lines.pop_back();
    for (std::string& line : lines)
    {
        if (line.ends_with('\r'))
            line.pop_back();
    }
    return lines;
}

std::string Join(std::string_view separator, const std::vector<std::string>& parts)
{
    return fmt::format("{}", fmt::join(parts, separator));
}

// Goes on behind each match and does not search the inserted text, so replacing "a" with "aa"
// ends.
std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    if (from.empty())
        throw ArgumentError("Cannot replace an empty text");
    std::string replaced;
    replaced.reserve(text.size());
    for (size_t start = 0;;)
    {
        const size_t found = text.find(from, start);
        // When nothing more is found, the length is far too large and substr cuts it to the rest
        // of the text.
        replaced.append(text.substr(start, found - start));
        if (found == std::string_view::npos)
            return replaced;
        replaced.append(to);
        start = found + from.size();
    }
}

std::string Trim(std::string_view text)
{
    return std::string(TrimView(text));
}

std::string TrimStart(std::string_view text)
{
    return std::string(TrimStartView(text));
}

std::string TrimEnd(std::string_view text)
{
    return std::string(TrimEndView(text));
}

// The view points into the given text and must not outlive it.
std::string_view TrimView(std::string_view text)
{
    return TrimEndView(TrimStartView(text));
}

std::string_view TrimStartView(std::string_view text)
{
    for (size_t offset = 0; offset < text.size();)
    {
        const size_t start = offset;
        if (!IsWhiteSpace(Next(text, offset)))
            return text.substr(start);
    }
    return {};
}

// Walks forward, since characters are decoded from their first byte, and remembers the end of the
// last one that is not white space. "a b " sets end to 1, then 3, and keeps "a b".
std::string_view TrimEndView(std::string_view text)
{
    size_t end = 0;
    for (size_t offset = 0; offset < text.size();)
    {
        if (!IsWhiteSpace(Next(text, offset)))
            end = offset;
    }
    return text.substr(0, end);
}

bool IsBlank(std::string_view text)
{
    return TrimStart(text).empty();
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string ToUpper(std::string_view text)
{
    // The parameter's type picks the ToUpper overload for one character. A letter whose capital
    // form takes two characters, such as the German sharp s, stays as it is.
    return MapCharacters(text, ToUpper);
}

std::string ToLower(std::string_view text)
{
    return MapCharacters(text, ToLower);
}

// Keeps two offsets because the two cases of a letter can differ in bytes. Both texts must be used
// up, so a mere beginning does not equal the whole.
bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    size_t inA = 0;
    size_t inB = 0;
    while (inA < a.size() && inB < b.size())
    {
        if (ToUpper(Next(a, inA)) != ToUpper(Next(b, inB)))
            return false;
    }
    return inA == a.size() && inB == b.size();
}

// Counts UTF-16 units, so a character above U+FFFF counts as two.
int Utf16Length(std::string_view text)
{
    return static_cast<int>(ToUtf16(text).size());
}

// Cuts between characters, not inside a surrogate pair: an "a" followed by an emoji takes 3 units,
// so a limit of 2 leaves just the "a". A limit of zero or less leaves nothing.
std::string Utf16Truncate(std::string_view text, int maxLength)
{
    int length = 0;
    for (size_t offset = 0; offset < text.size();)
    {
        const size_t start = offset;
        length += U16_LENGTH(Next(text, offset));
        if (length > maxLength)
            return std::string(text.substr(0, start));
    }
    return std::string(text);
}

// Folds case and compatibility forms, drops what cannot be seen, then takes ICU's look-alike
// skeleton of the result in small letters and in capitals. Both are needed because some letters
// match in one case only: a Greek capital eta looks like H, but the small eta does not look like
// h.
NameSkeletons NameSkeleton(std::string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    RequireSuccess(status, "folded");
    const icu::UnicodeString folded = folding->normalize(icu::UnicodeString::fromUTF8(text), status);
    RequireSuccess(status, "folded");

    // The folding drops most invisible characters already, but not every format character nor the blank glyphs. A
    // small i or j shows no second dot above its own, so the one that folding a dotted capital I leaves is dropped. A
    // mark laid over a letter, such as a stroke through it, leaves the letter to be read. Small capitals read as the
    // capitals they are drawn like.
    icu::UnicodeString visible;
    // moveIndex32 steps over whole characters, including those stored as two units.
    for (int32_t offset = 0; offset < folded.length(); offset = folded.moveIndex32(offset, 1))
    {
        const UChar32 character = folded.char32At(offset);
        // Looks at the last character kept, not the last one read, so a dropped character in
        // between does not hide the i or j.
        const bool isDotOnDotted = character == U'\u0307' && !visible.isEmpty() &&
                                   u_hasBinaryProperty(visible.char32At(visible.length() - 1), UCHAR_SOFT_DOTTED);
        const bool isOverlay = u_getCombiningClass(character) == OverlayClass;
        if (u_charType(character) != U_FORMAT_CHAR && !IsBlankGlyph(character) && !IsControl(character) &&
            !isDotOnDotted && !isOverlay)
        {
            const UChar32 capital = CapitalOfSmallCapital(character);
            // The capital is folded again, so that visible stays in small letters throughout.
            visible.append(capital == character ? character : u_foldCase(capital, U_FOLD_CASE_DEFAULT));
        }
    }

    const auto skeletonOf = [&](const icu::UnicodeString& form) {
        icu::UnicodeString skeleton;
        uspoof_getSkeletonUnicodeString(&SpoofChecker(), 0, form, skeleton, &status);
        RequireSuccess(status, "checked for look-alikes");
        std::string result;
        // Trimmed last, so that spaces at the ends of the skeleton itself go too.
        return Trim(skeleton.toUTF8String(result));
    };
    icu::UnicodeString capitals = visible;
    // The root locale keeps the result the same whatever the machine's language; Turkish rules
    // would give i a dotted capital.
    capitals.toUpper(icu::Locale::getRoot());
    return {.lower = skeletonOf(visible), .upper = skeletonOf(capitals)};
}

// Finds the longest run of marks left after composing. An e with an acute accent becomes one
// character and counts 0, while a q with one has no composed form and counts 1. Spacing marks end
// a run, as letters do.
int MostMarksOnOneCharacter(std::string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString composed =
        Normalizer(icu::Normalizer2::getNFCInstance, "composed").normalize(icu::UnicodeString::fromUTF8(text), status);
    RequireSuccess(status, "composed");
    int most = 0;
    int run = 0;
    for (int32_t offset = 0; offset < composed.length(); offset = composed.moveIndex32(offset, 1))
    {
        const int8_t type = u_charType(composed.char32At(offset));
        run = type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK ? run + 1 : 0;
        most = std::max(most, run);
    }
    return most;
}

std::string PlainSpaces(std::string_view text)
{
    // Replaces characters that Unicode defines as a no-break form of the plain space, such as
    // U+00A0. The check of the decomposition matters: the no-break hyphen has the same type but
    // does not decompose to a space, so it stays.
    return MapCharacters(text, [](char32_t character) {
        icu::UnicodeString decomposition;
        const bool isNoBreakSpace =
            u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_DECOMPOSITION_TYPE) == U_DT_NOBREAK &&
            Normalizer(icu::Normalizer2::getNFKCInstance, "decomposed")
                .getDecomposition(static_cast<UChar32>(character), decomposition) &&
            decomposition.length() == 1 && decomposition.charAt(0) == u' ';
        return isNoBreakSpace ? U' ' : character;
    });
}

std::u16string ToUtf16(std::string_view text)
{
    const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    // Copies the units out, as the buffer goes away with the local string.
    return {units.getBuffer(), static_cast<size_t>(units.length())};
}

std::u32string ToUtf32(std::string_view text)
{
    std::u32string result;
    for (size_t offset = 0; offset < text.size();)
        result += Next(text, offset);
    return result;
}

std::string ToUtf8(std::u16string_view text)
{
    std::string result;
    // ICU writes an unpaired surrogate as U+FFFD.
    return icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())).toUTF8String(result);
}

std::string ToUtf8(std::u32string_view text)
{
    std::string result;
    for (const char32_t character : text)
        Append(result, character);
    return result;
}

bool IsLetter(char32_t character)
{
    return u_isalpha(static_cast<UChar32>(character));
}

bool IsDigit(char32_t character)
{
    // True for decimal digits of other scripts too, such as Arabic-Indic ones, so a digit here
    // need not lie between '0' and '9'.
    return u_isdigit(static_cast<UChar32>(character));
}

bool IsUpper(char32_t character)
{
    return u_isupper(static_cast<UChar32>(character));
}

bool IsWhiteSpace(char32_t character)
{
    // Follows Unicode's White_Space property, which includes the no-break space but not the zero
    // width space.
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

bool IsControl(char32_t character)
{
    // Tab and line breaks are control characters too.
    return u_charType(static_cast<UChar32>(character)) == U_CONTROL_CHAR;
}

// These draw nothing, yet they do not count as white space, so trimming leaves them in place.
bool IsBlankGlyph(char32_t character)
{
    switch (character)
    {
    case U'\u2800': // braille pattern blank
    case U'\u115F': // Hangul choseong filler
    case U'\u1160': // Hangul jungseong filler
    case U'\u3164': // Hangul filler
    case U'\uFFA0': // halfwidth Hangul filler
    case U'\uFFFC': // object replacement: it stands for something outside the text and draws nothing of its own
        return true;
    default:
        return false;
    }
}

bool IsIgnorable(char32_t character)
{
    const auto code = static_cast<UChar32>(character);
    // Neither test covers the other: variation selectors are ignorable but are marks, and some
    // Arabic number signs are format characters but are not ignorable.
    return u_charType(code) == U_FORMAT_CHAR || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsNoncharacter(char32_t character)
{
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_NONCHARACTER_CODE_POINT);
}

// Checks each mark against the nearest character before it that is not a mark. An Arabic vowel
// sign after a Latin letter gives true, after an Arabic letter false. Common and inherited marks
// fit anywhere, even at the start of the text, where there is no base.
bool HasMarkOfAnotherScript(std::string_view text)
{
    std::optional<UChar32> base;
    for (const char32_t character : ToUtf32(text))
    {
        const auto code = static_cast<UChar32>(character);
        if ((U_GET_GC_MASK(code) & U_GC_M_MASK) == 0)
        {
            base = code;
            continue;
        }
        UErrorCode status = U_ZERO_ERROR;
        // Has room for every script code ICU knows, so the list of scripts fits.
        std::array<UScriptCode, USCRIPT_CODE_LIMIT> scripts{};
        const int count = uscript_getScriptExtensions(code, scripts.data(), static_cast<int>(scripts.size()), &status);
        RequireSuccess(status, "given its scripts");
        const auto fits = [&](UScriptCode script) {
            return script == USCRIPT_INHERITED || script == USCRIPT_COMMON ||
                   (base && uscript_hasScript(*base, script));
        };
        // One fitting script is enough, since a mark can belong to several.
        if (std::none_of(scripts.begin(), scripts.begin() + count, fits))
            return true;
    }
    return false;
}

char32_t ToUpper(char32_t character)
{
    // Maps without regard to language or neighbouring characters, and returns a character without
    // a capital unchanged.
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(character)));
}

char32_t ToLower(char32_t character)
{
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(character)));
}
} // namespace engine::Strings
