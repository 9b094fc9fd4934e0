// Makes rewards from their ids: "<group>.<item>", or one of the special ids below. An id that names nothing in the
// game gives null.
#pragma once

#include "game/profile/rewards/RewardBase.h"

namespace glimmets::RewardFactory
{

inline constexpr const char* PLAYER_XP_REWARD = "PlayerXP";
inline constexpr const char* HERO_XP_REWARD = "HeroXP";
inline constexpr const char* INVENTORY_EVENT_CURRENCY = "INVENTORY.EVENT_CURRENCY";
inline constexpr const char* INVENTORY_EVENT_KEY = "INVENTORY.EVENT_KEY";
inline constexpr const char* INVENTORY_COMPLETED_MAP1 = "INVENTORY.COMPLETED_MAP1";

RewardPtr Create(const RewardedItem& item, ERewardSource source);
RewardPtr CreateSpecial(const std::string& id, int amount, ERewardSource source);
/// Leaves out those that cannot be made.
std::vector<RewardPtr> CreateAll(const std::vector<RewardedItem>& items, ERewardSource source);

} // namespace glimmets::RewardFactory
