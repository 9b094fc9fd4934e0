// Which of the game's events show a marketing placement, and which prepare one.
#pragma once

#include "game/Texts.h"
#include "game/data/XmlDatabaseItems.h"

namespace glimmets
{

class MarketingPlacementDatabaseItem : public FixedXmlDatabaseItem
{
public:
    // From an event's name in lower case to the placement's name.
    using Lookup = OrderedMap<std::string, OptionalText>;

    const Lookup& PlacementEventLookup() const { return placementEventLookup; }
    const Lookup& PreloadEventLookup() const { return preloadEventLookup; }

private:
    void LoadFromXML(const XmlNode& root) override;

    Lookup placementEventLookup;
    Lookup preloadEventLookup;
};

} // namespace glimmets
