#pragma once

#include "game/data/XmlDatabaseItems.h"

namespace glimmets
{

/// The definitions of the daily missions, in the file's order. Of two with one id, the first counts.
class DailyMissionsData : public FixedXmlDatabaseItem
{
public:
    struct Mission
    {
        std::string Id;
        std::string MinLevel;
        /// Empty when it gives no item.
        std::string VirtualItemName;
        int VirtualItemCount = 0;
        int CurrencyReward = 0;
        int XPReward = 0;
        /// How often it must be done; "0" when it does not repeat.
        std::string Repeatable;
        /// The screen that its button leads to.
        std::string GotoMenu;
        std::string DescriptionTag;
    };

    const OrderedMap<std::string, Mission>& Missions() const { return missions; }

private:
    void LoadFromXML(const XmlNode& node) override;

    OrderedMap<std::string, Mission> missions;
};

} // namespace glimmets
