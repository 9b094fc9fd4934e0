/*
 * Pays out XP and the mark for the first map through the user, and adds up the amounts of like
 * rewards.
 */
#include "game/profile/rewards/SpecialRewards.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/rewards/RewardFactory.h"

namespace glimmets
{

bool CountedReward::CombineWith(const RewardBase& other)
{
    // Player XP and hero XP share this base, so only the exact class may match; the cast below
    // relies on it.
    if (typeid(other) != typeid(*this))
        return false;
    // With 5 here and 3 there this becomes 8, while the other keeps its 3.
    amount += static_cast<const CountedReward&>(other).amount;
    return true;
}

void PlayerXPReward::Grant()
{
    Game::user()->AddPlayerXP(Amount(), GrantReason());
}

OptionalText PlayerXPReward::Caption() const
{
    return LocalizeUtils::GetString("REWARDS_PLAYER_XP", Amount());
}

void HeroXPReward::Grant()
{
    Game::user()->AddSquadXP(Amount(), GrantReason());
}

void CompleteMap1Reward::Grant()
{
    Game::user()->AddInventory(RewardFactory::INVENTORY_COMPLETED_MAP1, Amount(), "Completed map 1");
}

} // namespace glimmets
