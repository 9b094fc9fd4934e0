#pragma once

#include "game/data/JsonDatabaseItems.h"

namespace glimmets
{

/// The data file names a language by its number here.
enum class SystemLanguage
{
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};
ENUM_NAMES(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
           English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
           Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
           SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
           ChineseTraditional, Unknown)

struct FoulWordSet
{
    static void Describe(Type<FoulWordSet>& type);

    SystemLanguage language = SystemLanguage::English;
    std::vector<std::string> foulWords;
};

struct LanguageFilterData
{
    static void Describe(Type<LanguageFilterData>& type);

    std::vector<std::string> regex;
    std::vector<FoulWordSet> foulWordSet;
    std::string replacementChar = "*";
};

/// Masks the foul words of the player's language in what other players have written.
class LanguageFilterDatabaseItem : public JsonDatabaseItem<LanguageFilterData>
{
public:
    using WordLists = OrderedMap<SystemLanguage, std::vector<std::string>>;

    static constexpr const char* LanguageFilterFile = "Data/Database/Json/LanguageFilterData.json";

    LanguageFilterDatabaseItem() : JsonDatabaseItem(typeid(LanguageFilterDatabaseItem)) {}

    /// `Filter` of the game's own item.
    static std::string Masked(const std::string& text);

    /// Whole words only, in any letter case, together with the punctuation in and round them.
    std::string Filter(const std::string& toFilter) const;
    void RebuildGraphForSelectedLanguage(const WordLists& wordLists);

private:
    /// A tree of the words, one character to a level.
    struct Node
    {
        void Add(std::u16string_view word);
        /// Where a word ends whose rest starts at that index, if one does.
        std::optional<size_t> IsContained(std::u16string_view text, size_t index) const;

        std::map<char16_t, Node> children;
        bool isEnd = false;
    };

    Routine InitializeDerived() override;

    SystemLanguage selectedLanguage = SystemLanguage::English;
    Node root;
};

} // namespace glimmets
