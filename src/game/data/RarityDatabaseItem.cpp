/*
 * Fills a table that maps a rarity name to its two template paths, read from the XML root's
 * children. Loading again replaces the old table.
 */
#include "game/data/RarityDatabaseItem.h"

namespace glimmets
{
REGISTER_DATABASE_ITEM(RarityDatabaseItem, "Data/Database/XML/Rarity.xml");

std::string RarityDatabaseItem::GetPrefabPath(const XmlNode& element)
{
    return element.Attribute("prefab").value_or("");
}

void RarityDatabaseItem::LoadFromXML(const XmlNode& node)
{
    rarityData.clear();
    for (const XmlNode& rarity : node.Elements())
    {
        // The element's own name is the key, so a rarity without children still gets an entry,
        // with both paths empty.
        Data& data = rarityData.Add(rarity.LocalName(), {});
        for (const XmlNode& child : rarity.Elements())
        {
            if (child.LocalName() == "shard")
                data.shardPrefabPath = GetPrefabPath(child);
            else if (child.LocalName() == "heroBase")
                data.heroBasePrefabPath = GetPrefabPath(child);
        }
    }
}
} // namespace glimmets
