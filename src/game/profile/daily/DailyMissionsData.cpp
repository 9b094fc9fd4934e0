/*
 * Turns each child element of the XML node into one mission, parsing the amounts to numbers while
 * the level and the repeat goal stay text.
 */
#include "game/profile/daily/DailyMissionsData.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(DailyMissionsData, "Data/Database/XML/DailyMissions.xml");

void DailyMissionsData::LoadFromXML(const XmlNode& node)
{
    for (const XmlNode& element : node.Elements())
    {
        // Only the repeat goal may be left out. It then becomes "0", the text that other code
        // compares with to tell a mission that is done once.
        const Mission mission{.Id = element.RequireAttribute("id"),
                              .MinLevel = element.RequireAttribute("minLevel"),
                              .VirtualItemName = element.RequireAttribute("virtualItemName"),
                              .VirtualItemCount = ParseInt(element.RequireAttribute("virtualItemCount")),
                              .CurrencyReward = ParseInt(element.RequireAttribute("currencyReward")),
                              .XPReward = ParseInt(element.RequireAttribute("xpReward")),
                              .Repeatable = element.Attribute("repeatable").value_or("0"),
                              .GotoMenu = element.RequireAttribute("menu"),
                              .DescriptionTag = element.RequireAttribute("description")};
        // The check comes after the parsing, so even an element that is dropped as a duplicate
        // needs its required attributes.
        if (!missions.contains(mission.Id))
            missions.Add(mission.Id, mission);
    }
}

} // namespace glimmets
