#pragma once

#include "engine/io/Xml.h"
#include "server/core/Context.h"

namespace server
{

/// What the rules need to know of a hero.
struct HeroDefinition
{
    std::string rarity;
    /// As the evolution costs name it: "Fire".
    std::string element;
    /// The inventory item that pays for its stars.
    std::string shardItem;
    /// The evolution that unlocks each skill, by the skill's name.
    std::map<std::string, int> skills;
};

/// The heroes and their prices, from the game's data files and configurations.
class HeroCatalogue
{
public:
    struct StarCost
    {
        int shards = 0;
        int softCurrency = 0;
    };

    explicit HeroCatalogue(Context& context);

    bool Contains(const std::string& tag) const { return heroes.contains(tag); }
    /// Refuses the request when there is no such hero.
    const HeroDefinition& Get(const std::string& tag) const;
    /// Of reaching that rating. The first unlocks the hero.
    StarCost CostOfStar(const HeroDefinition& hero, int rating) const;
    int MaxSkillLevel() const { return static_cast<int>(skillCosts.size()) - 1; }
    int CostOfSkill(int fromLevel) const { return skillCosts.at(static_cast<size_t>(fromLevel)); }

private:
    void ReadDefinitions(Context& context);

    std::map<std::string, HeroDefinition> heroes;
    Json starCosts;
    std::vector<int> skillCosts;
};

} // namespace server
