// The arenas that liberation battles are fought in, by the element of the tile: arenas against villains by the tile's
// villain rating, and arenas against a nation's defenders. An arena is named after its stage layout.
#pragma once

#include "game/data/XmlDatabaseItems.h"

namespace glimmets
{

class LiberationArenaDatabaseItem : public FixedXmlDatabaseItem
{
public:
    struct LiberationArenaCollection
    {
        std::string Element;
        std::vector<std::string> pvpArenas;
        std::map<int, std::vector<std::string>> scumArenas;
        std::string xmlResourceId;
    };

    /// Each picks one of the listed arenas at random, and throws when the element, the rating or the list is missing.
    const std::string& GetScumArena(const std::string& element, int rating) const;
    const std::string& GetPvpArena(const std::string& element) const;

private:
    void LoadFromXML(const XmlNode& node) override;
    const LiberationArenaCollection& Collection(const std::string& element) const;
    const std::string& PickFrom(const std::vector<std::string>& arenas, const std::string& what) const;

    std::map<std::string, LiberationArenaCollection> arenaDataByElement;
};

} // namespace glimmets
