/*
 * Reads the arena lists from XML into a map keyed by element and picks from them at random. Both
 * public getters first find the element's collection, then let PickFrom choose from one list, so a
 * gap in the data ends in an error that names the resource and what was looked for. Loading must
 * come before any lookup.
 */
#include "game/maps/liberation/battle/LiberationArenaDatabaseItem.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(LiberationArenaDatabaseItem, "Data/Database/XML/LiberationArenaData.xml");

void LiberationArenaDatabaseItem::LoadFromXML(const XmlNode& node)
{
    // Without this, loading a second time would trip over the duplicate check below.
    arenaDataByElement.clear();
    for (const XmlNode& tileType : node.Elements("TileType"))
    {
        LiberationArenaCollection collection{.Element =
                                                 XMLUtils::ParseAttributeOrFail<std::string>(tileType, "element"),
                                             .xmlResourceId = xmlResourceId};
        // Arenas of equal rating gather in one list, in file order: ratings 1, 1 and 3 give a list
        // of two under 1 and a list of one under 3. A rating is entered together with its first
        // arena, so no list here is empty.
        for (const XmlNode& arena : tileType.Child("ScumArenas").Elements("Arena"))
            collection.scumArenas[XMLUtils::ParseAttributeOrFail<int>(arena, "rating")].push_back(
                XMLUtils::ParseAttributeOrFail<std::string>(arena, "name"));
        for (const XmlNode& arena : tileType.Child("PvpArenas").Elements("Arena"))
            collection.pvpArenas.push_back(XMLUtils::ParseAttributeOrFail<std::string>(arena, "name"));
        // Copied first because the collection is moved in the call that uses this as the key, and
        // the error message needs it too.
        const std::string element = collection.Element;
        if (!arenaDataByElement.try_emplace(element, std::move(collection)).second)
            throw ArgumentError(fmt::format("{} lists the arenas of element \"{}\" twice", xmlResourceId, element));
    }
}

// The reference points into the map and is good until the next load clears it.
const LiberationArenaDatabaseItem::LiberationArenaCollection& LiberationArenaDatabaseItem::Collection(
    const std::string& element) const
{
    const auto found = arenaDataByElement.find(element);
    if (found == arenaDataByElement.end())
        throw KeyNotFoundError(fmt::format("{} has no arenas for element \"{}\"", xmlResourceId, element));
    return found->second;
}

const std::string& LiberationArenaDatabaseItem::PickFrom(const std::vector<std::string>& arenas,
                                                         const std::string& what) const
{
    if (arenas.empty())
        throw ArgumentError(fmt::format("{} lists no {}", xmlResourceId, what));
    return Random::Pick(arenas);
}

// The rating must match exactly, with no fall back to a near one: if 1 and 3 are listed, 2 throws.
const std::string& LiberationArenaDatabaseItem::GetScumArena(const std::string& element, int rating) const
{
    const auto& byRating = Collection(element).scumArenas;
    const auto found = byRating.find(rating);
    if (found == byRating.end())
        throw KeyNotFoundError(
            fmt::format("{} has no villain arenas of rating {} for element \"{}\"", xmlResourceId, rating, element));
    return PickFrom(found->second, fmt::format("villain arenas of rating {} for element \"{}\"", rating, element));
}

// A known element without such arenas gets past Collection and fails in PickFrom, so it raises
// ArgumentError, where an unknown element raises KeyNotFoundError.
const std::string& LiberationArenaDatabaseItem::GetPvpArena(const std::string& element) const
{
    return PickFrom(Collection(element).pvpArenas, fmt::format("defenders' arenas for element \"{}\"", element));
}

} // namespace glimmets
