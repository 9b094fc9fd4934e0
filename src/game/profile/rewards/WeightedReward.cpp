/*
 * Draws rewards at random by weight and takes an entry out once its draws are used up. AddToPool
 * and RollReward keep totalWeights equal to the sum over possibleRewards, on which the odds rest.
 */
#include "game/profile/rewards/WeightedReward.h"

namespace glimmets
{

std::shared_ptr<WeightedReward> WeightedReward::Create(const WeightedRewardDefinitionDTO& definition)
{
    return definition.possibilites ? CreateFromList(*definition.possibilites) : nullptr;
}

std::shared_ptr<WeightedReward> WeightedReward::CreateFromList(const std::vector<RewardSpecWithWeightDTO>& specs)
{
    auto pool = std::make_shared<WeightedReward>();
    for (const RewardSpecWithWeightDTO& spec : specs)
    {
        const std::optional<RewardListEntry> reward = RewardListEntry::Create(spec);
        // One invalid entry voids the whole pool, as leaving it out would shift the odds of the
        // rest.
        if (!reward)
            return nullptr;
        pool->AddToPool({*reward, spec.weight, spec.maxDrops});
        if (!reward->IsNothing())
            pool->allPossibleIDs.insert(spec.id);
    }
    return pool;
}

std::optional<RewardedItem> WeightedReward::RollReward()
{
    int roll = Random::Range(0, totalWeights);
    auto chosen = possibleRewards.begin();
    // With weights 5, 3 and 2, a roll of 6 becomes 1 after the first entry and -2 at the second,
    // which is chosen.
    while (chosen != possibleRewards.end() && (roll -= chosen->weight) >= 0)
        ++chosen;
    if (chosen == possibleRewards.end())
        return std::nullopt;

    // Copied, because the erase below invalidates the iterator.
    const RewardListEntry reward = chosen->reward;
    // The count is at least 1 when compared, so a maxDrops of 0 is never met.
    if (++chosen->drops == chosen->maxDrops)
    {
        totalWeights -= chosen->weight;
        usedUpRewards.push_back(*chosen);
        possibleRewards.erase(chosen);
    }
    return reward.IsNothing() ? std::nullopt : std::optional(reward.GetReward());
}

void WeightedReward::Reset()
{
    // Runs before the counts are cleared, so the returning entries start from 0 too.
    for (const RewardWithWeight& entry : std::exchange(usedUpRewards, {}))
        AddToPool(entry);
    for (RewardWithWeight& entry : possibleRewards)
        entry.drops = 0;
}

void WeightedReward::AddToPool(const RewardWithWeight& entry)
{
    possibleRewards.push_back(entry);
    totalWeights += entry.weight;
}

} // namespace glimmets
