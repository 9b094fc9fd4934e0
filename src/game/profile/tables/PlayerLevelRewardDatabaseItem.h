#pragma once

#include "game/data/XmlDatabaseItems.h"
#include "game/profile/rewards/RewardBase.h"

namespace glimmets
{

/// What the player gets for reaching each level.
class PlayerLevelRewardDatabaseItem : public FixedXmlDatabaseItem
{
public:
    /// New rewards at each call, since consolidating a list changes them. Levels without rewards are not listed.
    OrderedMap<int, std::vector<RewardPtr>> PlayerLevelReward() const;
    /// The same for one level.
    std::vector<RewardPtr> RewardsForLevel(int level) const;
    void Add(int level, RewardedItem reward) { itemsByLevel[level].push_back(std::move(reward)); }
    std::string ToString() const;

private:
    void LoadFromXML(const XmlNode& node) override;

    OrderedMap<int, std::vector<RewardedItem>> itemsByLevel;
};

} // namespace glimmets
