/*
 * Merges the texts of all documents under upper-case keys and writes them as lines of "KEY =
 * text". The keys are sorted, so the order of adding does not show.
 */
#include "packer/TextTable.h"

namespace packer
{
namespace
{

std::string UpperCase(std::string key)
{
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key;
}

// The span points into `entry`, which must outlive it. An entry whose key starts with '%' may list
// several texts, and each gets a line under the same key.
std::span<const Node> TextsOf(const Node& entry)
{
    return entry.Key().starts_with('%') && entry.IsList() ? std::span(entry.Items()) : std::span(&entry, 1);
}

} // namespace

void TextTable::Add(const Node& entry)
{
    // Either character would break the line format that ToText writes.
    if (entry.Key().find_first_of("=\n") != std::string::npos)
        entry.Fail(fmt::format("'{}' cannot be a text key", entry.Key()));
    for (const Node& text : TextsOf(entry))
        text.AsText();
    const auto [earlier, isNew] = entries.emplace(UpperCase(entry.Key()), entry);
    // Repeating a key with an equal entry is allowed; "ok" and "OK" with different texts clash.
    if (!isNew && earlier->second != entry)
        entry.Fail(fmt::format("{} has another text at {}", entry.Key(), earlier->second.Where().ToString()));
}

bool TextTable::Has(const std::string& key) const
{
    return entries.contains(UpperCase(key));
}

std::string TextTable::ToText() const
{
    std::string lines;
    for (const auto& [key, entry] : entries)
    {
        for (const Node& text : TextsOf(entry))
        {
            lines += key + " = ";
            // Newlines at the end are dropped and inner ones written as a backslash and an n, so a
            // text stays on one line. For a text of newlines alone the search gives npos, which
            // plus 1 wraps to 0 and leaves it empty.
            for (const char c : text.AsText().substr(0, text.AsText().find_last_not_of('\n') + 1))
                lines += c == '\n' ? std::string_view("\\n") : std::string_view(&c, 1);
            lines += '\n';
        }
    }
    return lines;
}

} // namespace packer
