/*
 * Reads the table's Placement and Preload elements into two lookups of the same shape, one for
 * showing and one for preparing.
 */
#include "game/publisher/sdk/MarketingPlacementDatabaseItem.h"

#include "engine/core/Strings.h"

namespace glimmets
{
namespace
{

MarketingPlacementDatabaseItem::Lookup ReadLookup(const XmlNode& root, std::string_view elementName)
{
    MarketingPlacementDatabaseItem::Lookup lookup;
    // The event attribute is required, while the id may be absent and is then stored as no text.
    // An event written "LevelUp" is kept under "levelup", so a search must use lower case.
    for (const XmlNode& element : root.Elements(elementName))
        lookup.Add(Strings::ToLower(element.RequireAttribute("event")), element.Attribute("id"));
    return lookup;
}

} // namespace

REGISTER_DATABASE_ITEM(MarketingPlacementDatabaseItem, "Data/Database/XML/MarketingPlacementData.xml");

void MarketingPlacementDatabaseItem::LoadFromXML(const XmlNode& root)
{
    placementEventLookup = ReadLookup(root, "Placement");
    preloadEventLookup = ReadLookup(root, "Preload");
}

} // namespace glimmets
