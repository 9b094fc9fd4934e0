/*
 * Registers the asset type and the database item that loads it, and binds the status map to its
 * serialized name.
 */
#include "game/heroes/tables/HeroDevStatusData.h"

#include "game/data/EngineDatabaseItem.h"

namespace glimmets
{

REGISTER_TYPE(HeroDevStatusData);
REGISTER_DATABASE_ITEM(EngineDatabaseItem<HeroDevStatusData>, "Data/Database/Engine/HeroDevStatusData.asset");

void HeroDevStatusData::Describe(Type<HeroDevStatusData>& type)
{
    type.Field("devStatusMap", &HeroDevStatusData::devStatusMap);
}

} // namespace glimmets
