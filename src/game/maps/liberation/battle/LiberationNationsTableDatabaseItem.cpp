/*
 * Maps the backend's JSON for the liberation nations onto structs by field name and looks up a
 * nation's logo path in the result.
 */
#include "game/maps/liberation/battle/LiberationNationsTableDatabaseItem.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(LiberationNationsTableDatabaseItem);

void LiberationNationsConfigData::NationConfigData::Describe(Type<NationConfigData>& type)
{
    type.Field("LogoPath", &NationConfigData::LogoPath);
}

void LiberationNationsConfigData::Describe(Type<LiberationNationsConfigData>& type)
{
    type.Field("Nations", &LiberationNationsConfigData::Nations);
}

LiberationNationsTableDatabaseItem::LiberationNationsTableDatabaseItem() : JsonAmbervaultConfigDatabaseItem(ConfigName)
{
}

std::optional<std::string> LiberationNationsTableDatabaseItem::GetLogoPath(const std::string& nationID) const
{
    // Searched with find because the parsed data is read-only here and an unknown nation must not
    // gain an entry.
    const auto found = ParsedData().Nations.find(nationID);
    return found == ParsedData().Nations.end() ? std::nullopt : std::optional(found->second.LogoPath);
}

} // namespace glimmets
