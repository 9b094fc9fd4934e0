/*
 * Keeps the tier of each reward item in a map filled from XML, where the tier stands on the outer
 * element and the ids on the inner ones.
 */
#include "game/profile/rewards/RewardTierDatabaseItem.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(RewardTierDatabaseItem, "Data/Database/XML/RewardTier.xml");

void RewardTierDatabaseItem::LoadFromXML(const XmlNode& node)
{
    for (const XmlNode& tier : node.Elements("Tier"))
    {
        // The first tier wins: an id under value 1 and again under value 3 stays at 1.
        for (const XmlNode& reward : tier.Elements("Reward"))
            rewardTiers.try_emplace(XMLUtils::ParseRequired<std::string>(reward, "id"),
                                    XMLUtils::ParseRequired<int>(tier, "value"));
    }
}

int RewardTierDatabaseItem::GetTier(const std::string& itemName) const
{
    const auto found = rewardTiers.find(itemName);
    return found == rewardTiers.end() ? -1 : found->second;
}

} // namespace glimmets
