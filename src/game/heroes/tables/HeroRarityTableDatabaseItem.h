#pragma once

#include "game/data/JsonDatabaseItems.h"

namespace glimmets
{

struct HeroRarityConfigData
{
    static void Describe(Type<HeroRarityConfigData>& type);

    OrderedMap<std::string, std::string> rarityTable;
};

/// Each hero's rarity, which decides its prices and the look of its shard.
class HeroRarityTableDatabaseItem : public JsonAmbervaultConfigDatabaseItem<HeroRarityConfigData>
{
public:
    static constexpr const char* ConfigName = "HeroRarityTable";

    HeroRarityTableDatabaseItem() : JsonAmbervaultConfigDatabaseItem(ConfigName) {}

    /// Throws for a hero that is not listed.
    const std::string& GetRarityForHero(const std::string& heroID) const { return ParsedData().rarityTable.at(heroID); }
};

} // namespace glimmets
