/*
 * Builds a tree of the foul words in the player's language and overwrites their matches in a text
 * with asterisks. `InitializeDerived` collects the lists and sets `selectedLanguage` before it
 * builds the tree, which depends on it. `Filter` walks the text, asks the tree where a word may
 * start, and masks up to the end it is given.
 */
#include "game/social/chat/LanguageFilterDatabaseItem.h"

#include "engine/core/Localization.h"
#include "engine/core/Strings.h"
#include "game/data/Database.h"

namespace glimmets
{

void FoulWordSet::Describe(Type<FoulWordSet>& type)
{
    type.Field("language", &FoulWordSet::language);
    type.Field("foulWords", &FoulWordSet::foulWords);
}

void LanguageFilterData::Describe(Type<LanguageFilterData>& type)
{
    type.Field("regex", &LanguageFilterData::regex);
    type.Field("foulWordSet", &LanguageFilterData::foulWordSet);
    type.Field("replacementChar", &LanguageFilterData::replacementChar);
}

namespace
{

char16_t TryConvertToLower(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

/// Anything but an ASCII letter.
bool IsIgnoredChar(char16_t unit)
{
    const char16_t lower = TryConvertToLower(unit);
    return lower < u'a' || lower > u'z';
}

} // namespace

REGISTER_DATABASE_ITEM(LanguageFilterDatabaseItem, LanguageFilterDatabaseItem::LanguageFilterFile);

void LanguageFilterDatabaseItem::Node::Add(std::u16string_view word)
{
    Node* node = this;
    for (const char16_t unit : word)
        node = &node->children[unit];
    node->isEnd = true;
}

// Only a step down the tree recurses, so the depth is that of the longest word, whatever the text.
std::optional<size_t> LanguageFilterDatabaseItem::Node::IsContained(std::u16string_view text, size_t index) const
{
    // With "bad" in the tree, "b.ad, dog" steps over the full stop, reaches the end node at index
    // 4 and meets the "d" of "dog" at 6. That gives 5, so the comma is masked and the space kept.
    // In "badly" the "l" follows at once, so there is no match.
    for (size_t at = index; at < text.size(); ++at)
    {
        if (const auto child = children.find(TryConvertToLower(text[at])); child != children.end())
            if (const std::optional<size_t> end = child->second.IsContained(text, at + 1))
                return end;
        // The last separator before the next word is kept.
        if (!IsIgnoredChar(text[at]))
            return isEnd && at > index ? std::optional(at - 1) : std::nullopt;
    }
    // A word that closes the text takes all the punctuation after it: "bad!" becomes four
    // asterisks.
    return isEnd ? std::optional(text.size()) : std::nullopt;
}

Routine LanguageFilterDatabaseItem::InitializeDerived()
{
    co_yield {};
    if (!HasRecord())
        co_return;
    WordLists wordLists;
    for (const FoulWordSet& words : Dto().foulWordSet)
        wordLists.Add(words.language, words.foulWords);
    selectedLanguage = TryParseEnum<SystemLanguage>(Localization::Language()).value_or(SystemLanguage::Unknown);
    RebuildGraphForSelectedLanguage(wordLists);
}

void LanguageFilterDatabaseItem::RebuildGraphForSelectedLanguage(const WordLists& wordLists)
{
    // Starting from an empty tree drops the words of an earlier build. The new ones go in as lower
    // case because `IsContained` looks up ASCII letters that way.
    root = {};
    if (const auto* words = wordLists.Find(selectedLanguage))
        for (const std::string& word : *words)
            root.Add(Strings::ToUtf16(Strings::ToLower(word)));
}

std::string LanguageFilterDatabaseItem::Masked(const std::string& text)
{
    return Database::Instance().GetItem<LanguageFilterDatabaseItem>().Filter(text);
}

std::string LanguageFilterDatabaseItem::Filter(const std::string& toFilter) const
{
    std::u16string text = Strings::ToUtf16(toFilter);
    // Whether a word may start at `at`. It is false within a run of letters, so "bad" is not found
    // in "forbad".
    bool mayMatch = true;
    for (size_t at = 0; at < text.size();)
    {
        const bool isSeparator = IsIgnoredChar(text[at]);
        const std::optional<size_t> end = mayMatch ? root.IsContained(text, at) : std::nullopt;
        if (mayMatch && !end && isSeparator)
        {
            // That test has tried every start up to the next letter.
            while (at < text.size() && IsIgnoredChar(text[at]))
                ++at;
            mayMatch = false;
            continue;
        }
        const size_t length = end.value_or(at) - at;
        // One asterisk for each UTF-16 unit keeps the length, so the loop's indices stay good.
        text.replace(at, length, length, u'*');
        at += std::max<size_t>(length, 1);
        mayMatch = isSeparator;
    }
    return Strings::ToUtf8(text);
}

} // namespace glimmets
