#pragma once

#include "game/data/XmlDatabaseItems.h"

namespace glimmets
{

/// How grand each item is as a reward, by its id without the group.
class RewardTierDatabaseItem : public FixedXmlDatabaseItem
{
public:
    /// -1 for a name that is not listed.
    int GetTier(const std::string& itemName) const;

private:
    void LoadFromXML(const XmlNode& node) override;

    std::unordered_map<std::string, int> rewardTiers;
};

} // namespace glimmets
