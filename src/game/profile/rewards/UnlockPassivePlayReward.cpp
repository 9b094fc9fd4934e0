/*
 * Opens auto-play on the mission that the reward holds, and treats a second unlock of that mission
 * as the same reward.
 */
#include "game/profile/rewards/UnlockPassivePlayReward.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/maps/data/BaseTileData.h"

namespace glimmets
{

void UnlockPassivePlayReward::Grant()
{
    mission->UnlockPassivePlay();
}

bool UnlockPassivePlayReward::CombineWith(const RewardBase& other)
{
    // There is no amount to add, so true alone tells that the other is covered.
    const auto* unlock = dynamic_cast<const UnlockPassivePlayReward*>(&other);
    return unlock && unlock->mission->Id() == mission->Id();
}

OptionalText UnlockPassivePlayReward::Caption() const
{
    return LocalizeUtils::GetString("REWARDS_PASSIVE_PLAY");
}

} // namespace glimmets
