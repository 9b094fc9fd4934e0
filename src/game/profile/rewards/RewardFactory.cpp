/*
 * Turns reward ids into reward objects. Create splits the id at the dots and sends it one of two
 * ways: special ids to CreateSpecial, ordinary ones to VirtualItemReward with a tier from the
 * database. CreateAll does this for a list and drops the nulls, so its result can be shorter than
 * its input and positions need not match.
 */
#include "game/profile/rewards/RewardFactory.h"

#include "engine/core/Strings.h"
#include "game/data/Database.h"
#include "game/profile/rewards/RewardTierDatabaseItem.h"
#include "game/profile/rewards/SpecialRewards.h"
#include "game/profile/rewards/VirtualItemReward.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/events/GuildEventRewards.h"

namespace glimmets::RewardFactory
{

namespace
{

// The tier of an item that the tier table does not list.
constexpr int UnlistedTier = 1;

} // namespace

RewardPtr Create(const RewardedItem& item, ERewardSource source)
{
    const std::vector<std::string> parts = Strings::Split(item.Id, '.');
    // The three dotted ids have to be caught here, as "INVENTORY.EVENT_KEY" also splits into two
    // parts and would otherwise be made as an ordinary item.
    if (parts.size() == 1 || item.Id == INVENTORY_EVENT_CURRENCY || item.Id == INVENTORY_EVENT_KEY ||
        item.Id == INVENTORY_COMPLETED_MAP1)
        return CreateSpecial(item.Id, item.Amount, source);
    // Refuses ids such as "A.B.C", and makes the reading of parts[1] below valid.
    if (parts.size() != 2)
        return nullptr;
    // The table is asked by item name without the group. A negative answer means unlisted, whereas
    // a listed tier of 0 is kept.
    const int tier = Database::Instance().GetItem<RewardTierDatabaseItem>().GetTier(parts[1]);
    return VirtualItemReward::Create(parts[0], parts[1], item.Amount, tier < 0 ? UnlistedTier : tier, source);
}

RewardPtr CreateSpecial(const std::string& id, int amount, ERewardSource source)
{
    if (id == PLAYER_XP_REWARD)
        return std::make_shared<PlayerXPReward>(amount, source);
    if (id == HERO_XP_REWARD)
        return std::make_shared<HeroXPReward>(amount, source);
    // Between events there is no item to give.
    if (id == INVENTORY_EVENT_CURRENCY && GuildEventManager::RunningEvent())
        return std::make_shared<GuildEventCurrencyReward>(amount, source);
    // With no event running, this id falls through to the null at the end.
    if (id == INVENTORY_EVENT_KEY && GuildEventManager::RunningEvent())
        return std::make_shared<GuildEventKeyReward>(amount, source);
    if (id == INVENTORY_COMPLETED_MAP1)
        return std::make_shared<CompleteMap1Reward>(amount, source);
    return nullptr;
}

std::vector<RewardPtr> CreateAll(const std::vector<RewardedItem>& items, ERewardSource source)
{
    std::vector<RewardPtr> rewards;
    for (const RewardedItem& item : items)
    {
        if (RewardPtr reward = Create(item, source))
            rewards.push_back(std::move(reward));
    }
    return rewards;
}

} // namespace glimmets::RewardFactory
