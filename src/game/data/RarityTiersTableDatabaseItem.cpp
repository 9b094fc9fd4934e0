/*
 * Answers questions about the ordered list of rarity names straight from the parsed configuration,
 * and keeps no second copy that could fall out of step.
 */
#include "game/data/RarityTiersTableDatabaseItem.h"

namespace glimmets
{
REGISTER_DATABASE_ITEM(RarityTiersTableDatabaseItem);

void RarityTiersConfigData::Describe(Type<RarityTiersConfigData>& type)
{
    type.Field("RarityTiers", &RarityTiersConfigData::rarityTiers);
}

RarityTiersTableDatabaseItem::RarityTiersTableDatabaseItem() : JsonAmbervaultConfigDatabaseItem(ConfigName) {}

bool RarityTiersTableDatabaseItem::Contains(const std::string& tier) const
{
    return std::ranges::count(ParsedData().rarityTiers, tier) > 0;
}

int RarityTiersTableDatabaseItem::Count() const
{
    return static_cast<int>(ParsedData().rarityTiers.size());
}

const std::string& RarityTiersTableDatabaseItem::operator[](int index) const
{
    // A vector's own operator[] checks nothing, so the range is tested first: with four tiers, 0
    // to 3 pass, while -1 and 4 throw.
    if (index < 0 || index >= Count())
        throw OutOfRangeError(fmt::format("There is no rarity tier {}", index));
    return ParsedData().rarityTiers[index];
}
} // namespace glimmets
