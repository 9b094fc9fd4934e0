/*
 * Edits and tests short texts such as names and version numbers. The letter tests and the case and
 * spacing conversions decode to UTF-32 first, so that they see whole characters and not bytes, and
 * the conversions encode the result back to UTF-8. Both content tests share one scan and differ
 * only in whether digits pass.
 */
#include "game/foundation/helpers/StringUtils.h"

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace glimmets::StringUtils
{
using namespace engine;

namespace
{
// Empty text holds no offending character, so the answer for it is false.
bool ContainsOtherThanLetters(std::string_view text, bool allowUnderscore, bool allowDigits)
{
    return !std::ranges::all_of(Strings::ToUtf32(text), [&](char32_t character) {
        return Strings::IsLetter(character) || (allowUnderscore && character == U'_') ||
               (allowDigits && Strings::IsDigit(character));
    });
}

// With acronyms preserved, "HTTPServer" gets its space before the S, because a lower-case letter
// follows it; the capitals before it are followed by capitals and stay joined. Without
// preservation a run of capitals is never split.
bool StartsWord(const std::u32string& text, size_t index, bool preserveAcronyms)
{
    if (index == 0 || !Strings::IsUpper(text[index]))
        return false;
    // A capital already preceded by a space starts a word but needs no second space.
    if (!Strings::IsUpper(text[index - 1]))
        return text[index - 1] != U' ';
    return preserveAcronyms && index + 1 < text.size() && !Strings::IsUpper(text[index + 1]);
}
} // namespace

std::string RemoveSubstringFromString(std::string text, std::string_view substring)
{
    RemoveSubstringFromThisString(text, substring);
    return text;
}

void RemoveSubstringFromThisString(std::string& stringToEdit, std::string_view substring)
{
    // An empty substring is found at position 0 and erases nothing, so the text stays as it was.
    if (const size_t at = stringToEdit.find(substring); at != std::string::npos)
        stringToEdit.erase(at, substring.size());
}

bool IsVersionGreaterThanOrEqualTo(std::string_view lhs, std::string_view rhs)
{
    const std::vector<std::string> left = Strings::Split(lhs, '.');
    const std::vector<std::string> right = Strings::Split(rhs, '.');
    for (size_t index = 0; index < std::min(left.size(), right.size()); ++index)
    {
        // Parts are compared as numbers, not as text: "1.10" is above "1.9" because 10 > 9. The
        // first unequal part decides.
        if (const auto order = ParseInt(left[index]) <=> ParseInt(right[index]); order != 0)
            return order > 0;
    }
    // Reached when all shared parts are equal, so "1.2" does not count as at least "1.2.0".
    return left.size() >= right.size();
}

std::string ToCapitalizedWord(std::string_view str)
{
    // The rest of the word is lowered too: "heLLO" becomes "Hello".
    std::u32string word = Strings::ToUtf32(Strings::ToLower(str));
    // Taking the front of an empty string is undefined, hence the check.
    if (!word.empty())
        word.front() = Strings::ToUpper(word.front());
    return Strings::ToUtf8(word);
}

bool ContainsNonAlphabetCharacter(std::string_view str, bool allowUnderscore)
{
    return ContainsOtherThanLetters(str, allowUnderscore, false);
}

bool ContainsNonAlphaNumericCharacter(std::string_view str, bool allowUnderscore)
{
    return ContainsOtherThanLetters(str, allowUnderscore, true);
}

std::string AddSpacesBeforeCapitals(std::string_view text, bool preserveAcronyms)
{
    const std::u32string characters = Strings::ToUtf32(text);
    std::u32string spaced;
    for (size_t index = 0; index < characters.size(); ++index)
    {
        if (StartsWord(characters, index, preserveAcronyms))
            spaced += U' ';
        spaced += characters[index];
    }
    return Strings::ToUtf8(spaced);
}
} // namespace glimmets::StringUtils
