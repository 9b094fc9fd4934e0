#pragma once

#include "game/profile/rewards/RewardBase.h"
#include "game/profile/rewards/RewardSpecs.h"

namespace glimmets
{

/// One reward, in a fixed or a random amount of at least 1.
class RewardListEntry
{
public:
    /// Absent when the range of amounts makes no sense.
    static std::optional<RewardListEntry> Create(const RewardSpecDTO& spec);

    const std::string& Id() const { return id; }
    bool IsNothing() const { return id.empty(); }
    RewardedItem GetReward() const { return {id, isRandom() ? Random::Range(min, max + 1) : min}; }

private:
    RewardListEntry(std::string id, int min, int max) : id(std::move(id)), min(min), max(max) {}

    bool isRandom() const { return min != max; }

    std::string id;
    int min;
    int max;
};

/// Rewards that are all given.
class RewardList
{
public:
    // Null when there are no specifications, or one of them is invalid.
    static std::shared_ptr<RewardList> Create(const RewardListDefinitionDTO& definition);
    static std::shared_ptr<RewardList> CreateFromList(const std::vector<RewardSpecDTO>& specs);

    int Count() const { return static_cast<int>(entries.size()); }
    const RewardListEntry& operator[](int index) const { return entries.at(static_cast<size_t>(index)); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<RewardListEntry> entries;
};

} // namespace glimmets
