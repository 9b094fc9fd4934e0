/*
 * Merges and orders lists of rewards, and writes a reward's caption to a label.
 */
#include "game/profile/rewards/RewardBase.h"

#include "engine/widgets/text/Label.h"

namespace glimmets
{

void RewardBase::ConsolidateList(std::vector<RewardPtr>& rewards)
{
    std::vector<RewardPtr> kept;
    for (const RewardPtr& reward : rewards)
    {
        // The test does the merging: CombineWith changes the earlier reward, and none_of stops at
        // the first that absorbs this one, so nothing is added twice. Amounts A5, B1, A3 become
        // A8, B1.
        if (std::ranges::none_of(kept, [&](const RewardPtr& earlier) { return earlier->CombineWith(*reward); }))
            kept.push_back(reward);
    }
    rewards = std::move(kept);
}

void RewardBase::SortListByTierAscending(std::vector<RewardPtr>& rewards)
{
    // Stable, so rewards of equal tier keep their order.
    std::ranges::stable_sort(rewards, {}, [](const RewardPtr& reward) { return reward->Tier(); });
}

void RewardBase::SetupLabelText(const Handle<Label>& label) const
{
    if (const OptionalText caption = Caption())
        label->SetText(*caption);
}

} // namespace glimmets
