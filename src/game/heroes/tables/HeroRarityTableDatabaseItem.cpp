/*
 * Registers the rarity table and binds its configuration field, which maps hero ids to rarities.
 */
#include "game/heroes/tables/HeroRarityTableDatabaseItem.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(HeroRarityTableDatabaseItem);

void HeroRarityConfigData::Describe(Type<HeroRarityConfigData>& type)
{
    type.Field("rarityTable", &HeroRarityConfigData::rarityTable);
}

} // namespace glimmets
