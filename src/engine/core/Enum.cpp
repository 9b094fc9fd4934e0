/*
 * Implements the name lookups behind the enumeration helpers. A table is filled once, name by
 * name, and then searched from front to back, so the order of the list decides between equal
 * matches.
 */
#include "engine/core/Enum.h"

#include "engine/core/Errors.h"

#include <strings.h>

namespace engine
{

// An empty a is settled by plain comparison, so strncasecmp gets no null data pointer from an
// empty view.
bool NamesMatch(std::string_view a, std::string_view b, LetterCase letterCase)
{
    if (letterCase == LetterCase::Exact || a.empty())
        return a == b;
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Takes one name off the front: "Fire, Water" yields "Fire" and leaves ", Water". There must be a
// name left for each value.
void EnumTable::AddNext(std::string_view& names, std::int64_t value)
{
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    members.push_back({std::string(name), value});
}

std::string EnumTable::NameOf(std::int64_t value) const
{
    const auto member = std::find_if(members.begin(), members.end(), [&](auto& each) { return each.value == value; });
    return member == members.end() ? std::to_string(value) : member->name;
}

std::optional<std::int64_t> EnumTable::Find(std::string_view name, LetterCase letterCase) const
{
    // The exact pass comes first, so with both Fire and FIRE listed, each spelling finds its own
    // member even when case is ignored.
    for (const LetterCase pass : {LetterCase::Exact, letterCase})
        for (const Member& member : members)
            if (NamesMatch(member.name, name, pass))
                return member.value;
    return std::nullopt;
}

std::int64_t EnumTable::Parse(std::string_view name, LetterCase letterCase) const
{
    if (const auto value = Find(name, letterCase))
        return *value;
    throw ArgumentError(fmt::format("'{}' is not a member of {}", name, typeName));
}

} // namespace engine
