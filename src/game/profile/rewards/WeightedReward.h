#pragma once

#include "game/profile/rewards/RewardList.h"

namespace glimmets
{

/// A pool from which each roll draws one reward by weight. An entry may leave the pool after a number of draws.
class WeightedReward
{
public:
    // Null when there are no specifications, or one of them is invalid.
    static std::shared_ptr<WeightedReward> Create(const WeightedRewardDefinitionDTO& definition);
    static std::shared_ptr<WeightedReward> CreateFromList(const std::vector<RewardSpecWithWeightDTO>& specs);

    /// Absent when the pool is empty, or the entry drawn gives nothing.
    std::optional<RewardedItem> RollReward();
    /// Forgets all draws. The entries that had left join the pool at its end.
    void Reset();
    const std::set<std::string>& GetAllPossibleIdsEnumerator() const { return allPossibleIDs; }

private:
    struct RewardWithWeight
    {
        RewardListEntry reward;
        int weight = 0;
        int maxDrops = 0;
        int drops = 0;
    };

    void AddToPool(const RewardWithWeight& entry);

    std::vector<RewardWithWeight> possibleRewards;
    std::vector<RewardWithWeight> usedUpRewards;
    std::set<std::string> allPossibleIDs;
    /// Of `possibleRewards`.
    int totalWeights = 0;
};

} // namespace glimmets
