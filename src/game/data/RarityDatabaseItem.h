// The templates that show a rarity: its star shard, and the base that a hero stands on.
#pragma once

#include "game/data/XmlDatabaseItems.h"

namespace glimmets
{
class RarityDatabaseItem : public FixedXmlDatabaseItem
{
public:
    /// These throw for an unknown rarity, and answer empty text for one that lacks the template.
    const std::string& GetShardPrefabPath(const std::string& rarity) const
    {
        return rarityData.at(rarity).shardPrefabPath;
    }
    const std::string& GetHeroBasePrefabPath(const std::string& rarity) const
    {
        return rarityData.at(rarity).heroBasePrefabPath;
    }

private:
    struct Data
    {
        std::string shardPrefabPath;
        std::string heroBasePrefabPath;
    };

    static std::string GetPrefabPath(const XmlNode& element);
    void LoadFromXML(const XmlNode& node) override;

    OrderedMap<std::string, Data> rarityData;
};
} // namespace glimmets
