/*
 * Reads plain settings for the thresholds, and separate elements that pair a hero with an ability.
 */
#include "game/data/HitComboSettings.h"

namespace glimmets
{
REGISTER_DATABASE_ITEM(HitComboSettings, "Data/Database/XML/HitComboSettings.xml");

void HitComboSettings::LoadFromXML(const XmlNode& node)
{
    BasicSettingsDatabaseItem::LoadFromXML(node);
    // Cleared because the loop appends: a hero named in two elements gets both abilities, and a
    // repeated load would double them.
    specialData.clear();
    for (const XmlNode& special : node.Elements("Special"))
        specialData[XMLUtils::ParseRequired<std::string>(special, "hero")].push_back(
            XMLUtils::ParseRequired<std::string>(special, "ability"));
}

void HitComboSettings::ReadSettings()
{
    thresholds = {GetByKey<int>("minimumToShow"), GetByKey<int>("mediumThreshold"), GetByKey<int>("largeThreshold")};
}
} // namespace glimmets
