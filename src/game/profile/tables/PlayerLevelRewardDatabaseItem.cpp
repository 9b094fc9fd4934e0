/*
 * Keeps each level's rewards as plain ids and amounts, and turns them into reward objects when
 * asked. The full map and the text are both built from what RewardsForLevel makes, so neither
 * shares its rewards with an earlier caller.
 */
#include "game/profile/tables/PlayerLevelRewardDatabaseItem.h"

#include "game/profile/rewards/RewardFactory.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(PlayerLevelRewardDatabaseItem, "Data/Database/XML/PlayerLevelRewards.xml");

void PlayerLevelRewardDatabaseItem::LoadFromXML(const XmlNode& node)
{
    using XMLUtils::ParseOptional;
    for (const XmlNode& level : node.SelectNodes(".//Level"))
    {
        // A level without rewards never reaches Add and gets no key. A missing level number files
        // the reward under -1, and a missing amount counts as 0. Elements that repeat a level add
        // to the same list.
        for (const XmlNode& reward : level.SelectNodes(".//Reward"))
            Add(ParseOptional(level, "value", -1),
                {ParseOptional<std::string>(reward, "rewardType", ""), ParseOptional(reward, "rewardAmount", 0)});
    }
}

OrderedMap<int, std::vector<RewardPtr>> PlayerLevelRewardDatabaseItem::PlayerLevelReward() const
{
    OrderedMap<int, std::vector<RewardPtr>> rewards;
    for (const int level : itemsByLevel.Keys())
        rewards.Add(level, RewardsForLevel(level));
    return rewards;
}

std::vector<RewardPtr> PlayerLevelRewardDatabaseItem::RewardsForLevel(int level) const
{
    // Find gives null for a level that has no key, and the answer is then an empty list.
    const std::vector<RewardedItem>* items = itemsByLevel.Find(level);
    return items ? RewardFactory::CreateAll(*items, ERewardSource::PlayerLevelUp) : std::vector<RewardPtr>();
}

std::string PlayerLevelRewardDatabaseItem::ToString() const
{
    std::string text = "PlayerLevelRewards:\n";
    for (const auto& [level, rewards] : PlayerLevelReward())
    {
        // A level with rewards A and B reads "5: A, B, ", with the last comma kept.
        text += fmt::format("{}: ", level);
        for (const RewardPtr& reward : rewards)
            text += reward->TypeName() + ", ";
        text += "\n";
    }
    return text;
}

} // namespace glimmets
