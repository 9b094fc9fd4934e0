/*
 * Binds the members of the world and map records to the keys they have in serialized data. Each
 * Describe registers its own struct's members, and a derived map record first pulls in those of
 * BaseMapDTO. The keys are the quoted strings, not the member names, so a member can be renamed
 * while its key must stay as the server and the cache have it. GuildsMapDTO adds no members and
 * has no Describe of its own.
 */
#include "game/maps/records/MapRecords.h"

namespace glimmets
{

void MapRefDTO::Describe(Type<MapRefDTO>& type)
{
    type.Field("mapId", &MapRefDTO::mapId);
    type.Field("minLevel", &MapRefDTO::minLevel);
}

void WorldDTO::TilePropDefinition::Describe(Type<TilePropDefinition>& type)
{
    type.Field("modelPath", &TilePropDefinition::modelPath);
    type.Field("skinMaterialPath", &TilePropDefinition::skinMaterialPath);
    type.Field("selectorMaterialPath", &TilePropDefinition::selectorMaterialPath);
    type.Field("editorColor", &TilePropDefinition::editorColor);
}

void WorldDTO::Describe(Type<WorldDTO>& type)
{
    type.Field("type", &WorldDTO::type);
    type.Field("stagesPath", &WorldDTO::stagesPath);
    type.Field("decorationsPath", &WorldDTO::decorationsPath);
    type.Field("maps", &WorldDTO::maps);
    type.Field("tileProps", &WorldDTO::tileProps);
}

void TileRefDTO::Describe(Type<TileRefDTO>& type)
{
    type.Field("tileId", &TileRefDTO::tileId);
    type.Field("propID", &TileRefDTO::propID);
    type.Field("decorationID", &TileRefDTO::decorationID);
    type.Field("label", &TileRefDTO::label);
    type.Field("mapToShowOnVictory", &TileRefDTO::mapToShowOnVictory);
    type.Field("unlockedByTileIds", &TileRefDTO::unlockedByTileIds);
    type.Field("unlockedByTilesFromMap", &TileRefDTO::unlockedByTilesFromMap);
    type.Field("unlockLogic", &TileRefDTO::unlockLogic);
}

void BaseMapDTO::Describe(Type<BaseMapDTO>& type)
{
    type.Field("id", &BaseMapDTO::id);
    type.Field("titleKey", &BaseMapDTO::titleKey);
    type.Field("themeColor", &BaseMapDTO::themeColor);
    type.Field("tileRefs", &BaseMapDTO::tileRefs);
}

void CampaignMapDTO::Describe(Type<CampaignMapDTO>& type)
{
    // Without this the id, title, colour and tiles of a campaign map would not be described, only
    // debugOnly.
    type.Base<BaseMapDTO>();
    type.Field("debugOnly", &CampaignMapDTO::debugOnly);
}

void TowersMapDTO::Describe(Type<TowersMapDTO>& type)
{
    type.Base<BaseMapDTO>();
    type.Field("schedule", &TowersMapDTO::schedule);
}

} // namespace glimmets
