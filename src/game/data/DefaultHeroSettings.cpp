/*
 * Copies the list of hero names from the settings; a missing setting leaves it empty.
 */
#include "game/data/DefaultHeroSettings.h"

namespace glimmets
{
REGISTER_DATABASE_ITEM(DefaultHeroSettings, "Data/Database/XML/DefaultHeroSettings.xml");

void DefaultHeroSettings::ReadSettings()
{
    defaultHeroes = GetByKey<std::vector<std::string>>("DefaultHeroes");
}
} // namespace glimmets
