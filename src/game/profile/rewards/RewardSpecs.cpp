/*
 * Names the members of the reward data types, so that data can be read into them by key. The
 * weighted specification builds on the plain one, so a key added to the plain one reaches both.
 */
#include "game/profile/rewards/RewardSpecs.h"

namespace glimmets
{

void RewardSpecDTO::Describe(Type<RewardSpecDTO>& type)
{
    type.Field("id", &RewardSpecDTO::id);
    type.Field("amount", &RewardSpecDTO::amount);
    type.Field("min", &RewardSpecDTO::min);
    type.Field("max", &RewardSpecDTO::max);
}

void RewardSpecWithWeightDTO::Describe(Type<RewardSpecWithWeightDTO>& type)
{
    // Brings in id, amount, min and max; only the two extra keys follow.
    type.Base<RewardSpecDTO>();
    type.Field("weight", &RewardSpecWithWeightDTO::weight);
    type.Field("maxDrops", &RewardSpecWithWeightDTO::maxDrops);
}

void RewardListDefinitionDTO::Describe(Type<RewardListDefinitionDTO>& type)
{
    type.Field("configName", &RewardListDefinitionDTO::configName);
    type.Field("rewards", &RewardListDefinitionDTO::rewards);
}

void WeightedRewardDefinitionDTO::Describe(Type<WeightedRewardDefinitionDTO>& type)
{
    type.Field("configName", &WeightedRewardDefinitionDTO::configName);
    // An optional left unset makes WeightedReward::Create return null, whereas an empty list gives
    // a pool whose rolls are all absent.
    type.Field("possibilites", &WeightedRewardDefinitionDTO::possibilites);
}

void RewardedDTO::Describe(Type<RewardedDTO>& type)
{
    type.Field("type", &RewardedDTO::type);
    type.Field("id", &RewardedDTO::id);
    type.Field("amount", &RewardedDTO::amount);
    type.Field("tier", &RewardedDTO::tier);
}

void RewardTierDTO::Describe(Type<RewardTierDTO>& type)
{
    type.Field("start", &RewardTierDTO::start);
    type.Field("quantity", &RewardTierDTO::quantity);
    type.Field("rewards", &RewardTierDTO::rewards);
}

} // namespace glimmets
