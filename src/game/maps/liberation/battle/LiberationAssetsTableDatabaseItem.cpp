/*
 * Looks up the asset paths of tiles in a parsed configuration that has one table by model ID and
 * one by element ID. The three getters share a single helper and differ in the table and the
 * member they hand it.
 */
#include "game/maps/liberation/battle/LiberationAssetsTableDatabaseItem.h"

namespace glimmets
{
namespace
{

// The member pointer selects which path of the entry to return, as a copy. An ID that is listed
// with an empty path gives an empty string, not an absent value, so callers may need to tell the
// two apart.
template <class Entry, class Member>
std::optional<std::string> PathOf(const std::map<std::string, Entry>& table, const std::string& id, Member path)
{
    const auto found = table.find(id);
    return found == table.end() ? std::nullopt : std::optional(found->second.*path);
}

} // namespace

// Registered without a file path; the constructor names the configuration instead.
REGISTER_DATABASE_ITEM(LiberationAssetsTableDatabaseItem);

void LiberationAssetsConfigData::TileConfigData::Describe(Type<TileConfigData>& type)
{
    type.Field("ModelPath", &TileConfigData::ModelPath);
}

void LiberationAssetsConfigData::ElementConfigData::Describe(Type<ElementConfigData>& type)
{
    type.Field("TileMaterialPath", &ElementConfigData::TileMaterialPath);
    type.Field("SelectorMaterialPath", &ElementConfigData::SelectorMaterialPath);
}

void LiberationAssetsConfigData::Describe(Type<LiberationAssetsConfigData>& type)
{
    type.Field("Tiles", &LiberationAssetsConfigData::Tiles);
    type.Field("Elements", &LiberationAssetsConfigData::Elements);
}

LiberationAssetsTableDatabaseItem::LiberationAssetsTableDatabaseItem() : JsonAmbervaultConfigDatabaseItem(ConfigName) {}

std::optional<std::string> LiberationAssetsTableDatabaseItem::GetTileModelPath(const std::string& modelID) const
{
    return PathOf(ParsedData().Tiles, modelID, &ConfigData::TileConfigData::ModelPath);
}

std::optional<std::string> LiberationAssetsTableDatabaseItem::GetTileMaterialPath(const std::string& elementID) const
{
    return PathOf(ParsedData().Elements, elementID, &ConfigData::ElementConfigData::TileMaterialPath);
}

// Uses the same key and table as GetTileMaterialPath, so one missing element leaves a tile without
// either material.
std::optional<std::string> LiberationAssetsTableDatabaseItem::GetSelectorMaterialPath(
    const std::string& elementID) const
{
    return PathOf(ParsedData().Elements, elementID, &ConfigData::ElementConfigData::SelectorMaterialPath);
}

} // namespace glimmets
