/*
 * Checks reward definitions and turns them into entries with a lowest and a highest amount.
 */
#include "game/profile/rewards/RewardList.h"

namespace glimmets
{

std::optional<RewardListEntry> RewardListEntry::Create(const RewardSpecDTO& spec)
{
    // Without a maximum the amount is fixed and at least 1: an amount of 5 gives 5 to 5, and 0
    // gives 1 to 1.
    if (spec.max < 1)
    {
        const int amount = std::max(spec.amount, 1);
        return RewardListEntry(spec.id, amount, amount);
    }
    // A range of 0 to 5 or of 5 to 3 is refused, not corrected.
    if (spec.min < 1 || spec.max < spec.min)
        return std::nullopt;
    return RewardListEntry(spec.id, spec.min, spec.max);
}

std::shared_ptr<RewardList> RewardList::Create(const RewardListDefinitionDTO& definition)
{
    return definition.rewards ? CreateFromList(*definition.rewards) : nullptr;
}

std::shared_ptr<RewardList> RewardList::CreateFromList(const std::vector<RewardSpecDTO>& specs)
{
    auto list = std::make_shared<RewardList>();
    for (const RewardSpecDTO& spec : specs)
    {
        const std::optional<RewardListEntry> entry = RewardListEntry::Create(spec);
        // One bad entry rejects the whole list. An empty list of specs still gives a list, with no
        // entries.
        if (!entry)
            return nullptr;
        list->entries.push_back(*entry);
    }
    return list;
}

} // namespace glimmets
