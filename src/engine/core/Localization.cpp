/*
 * Parses blocks of "key = text" lines into tables and looks texts up in them. Find fills the
 * source table through the installed reader at the first lookup, then searches the added texts
 * before the source. Changing the language drops the source table and keeps the added one. Stored
 * keys are upper-cased but a looked-up key is used as given, so callers pass it in upper case.
 */
#include "engine/core/Localization.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace engine::Localization
{
namespace
{
/// A plain key holds one text, and a group, under its "%" key, any number.
using Table = std::map<std::string, std::vector<std::string>, std::less<>>;

struct State
{
    std::string language = "English";
    std::optional<Table> source;
    Table added;
};

RunState<State> state;

SourceReader& Reader()
{
    static SourceReader reader;
    return reader;
}

void AddLine(Table& table, std::string_view line, std::string_view prefix)
{
    const size_t equals = line.find('=');
    if (line.starts_with("//") || equals == std::string_view::npos)
        return;
    std::string key(Strings::TrimView(line.substr(0, equals)));
    const bool isGroup = key.starts_with('%');
    // The prefix goes behind the percent sign, so the key still reads as a group: "%NAME" with the
    // prefix "MOD_" becomes "%MOD_NAME".
    key.insert(isGroup ? 1 : 0, prefix);

    std::vector<std::string>& texts = table[Strings::ToUpper(key)];
    // A repeated plain key replaces its text, while a repeated group key collects one more.
    if (!isGroup)
        texts.clear();
    texts.push_back(Strings::Replace(Strings::TrimView(line.substr(equals + 1)), "\\n", "\n"));
}

// Read in place, line by line, as the whole source is read at the first lookup, inside the first frame: copies of it
// and of its lines would only add to what that frame allocates.
void AddBlock(Table& table, std::string_view block, std::string_view prefix)
{
    // Blank lines at the start are skipped, as the first empty line would otherwise end the block
    // at once.
    for (std::string_view rest = Strings::TrimStartView(block); !rest.empty();)
    {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty())
            return;
        AddLine(table, Strings::TrimStartView(line), prefix);
    }
}

const std::vector<std::string>* Find(std::string_view key)
{
    if (!state->source)
    {
        // Set before reading, so a source that yields nothing counts as an empty table and is not
        // asked for again at each lookup.
        state->source.emplace();
        if (const auto text = Reader() ? Reader()(SourcePath(state->language)) : std::nullopt)
            AddBlock(*state->source, *text, {});
    }
    for (const Table* table : {&state->added, &*state->source})
    {
        // The first table that has the key wins, so an added group hides the source's group of
        // that name.
        if (const auto found = table->find(key); found != table->end())
            return &found->second;
    }
    return nullptr;
}
} // namespace

std::string Get(std::string_view key)
{
    const auto* texts = Find(key);
    if (!texts)
        return std::string(key);
    return key.starts_with('%') ? texts->at(Random::Range(0, static_cast<int>(texts->size()))) : texts->front();
}

bool Exists(std::string_view key)
{
    return Find(key) != nullptr;
}

void AddTexts(std::string_view block, std::string_view prefix)
{
    AddBlock(state->added, block, prefix);
}

const std::string& Language()
{
    return state->language;
}

void SetLanguage(std::string language)
{
    state->language = std::move(language);
    state->source.reset();
}

std::string SourcePath(std::string_view language)
{
    return fmt::format("Localization/{}", language);
}

void SetSourceReader(SourceReader reader)
{
    Reader() = std::move(reader);
}
} // namespace engine::Localization
