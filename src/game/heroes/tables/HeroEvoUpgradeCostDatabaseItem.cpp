/*
 * Finds what an evolution costs by building an action set's name and reading the item changes of
 * that set. CompileActionSetNames() lists the names for every rarity, element and level, and
 * GetEvoCosts() looks up one of them. Both use GetActionSetName(), so the names that are listed
 * and looked up always agree.
 */
#include "game/heroes/tables/HeroEvoUpgradeCostDatabaseItem.h"

#include "engine/core/Format.h"

namespace glimmets
{

namespace
{

/// The configuration is the list itself, or an object that holds it.
std::vector<std::string> RarityTiers(const AmbervaultConfigData& configs)
{
    const Json config = configs.GetMappedJsonConfigData<Json>("RarityTiers");
    std::vector<std::string> tiers;
    Guarded([&] { FromJson(config.IsObject() ? config["RarityTiers"] : config, tiers); });
    return tiers;
}

} // namespace

REGISTER_DATABASE_ITEM(HeroEvoUpgradeCostDatabaseItem);

// For example, "Rare", "Fire" and 2 give "HeroEvoUpgradeCost.Rare.Fire.2".
std::string HeroEvoUpgradeCostDatabaseItem::GetActionSetName(const std::string& rarity, const std::string& element,
                                                             int currentEvoLevel)
{
    return Format(EvoUpgradeCostASFormatString, rarity, element, currentEvoLevel);
}

// Each rarity yields 20 names, from five elements and levels 1 to 4. An empty rarity list yields
// none.
std::vector<std::string> HeroEvoUpgradeCostDatabaseItem::CompileActionSetNames(AmbServer& server)
{
    std::vector<std::string> names;
    for (const std::string& rarity : RarityTiers(server.Configs()))
    {
        for (const char* element : elementNames)
        {
            for (int level = evoMin; level <= evoMax; ++level)
                names.push_back(GetActionSetName(rarity, element, level));
        }
    }
    return names;
}

std::vector<std::pair<std::string, int>> HeroEvoUpgradeCostDatabaseItem::GetEvoCosts(const std::string& rarity,
                                                                                     const std::string& element,
                                                                                     int currentEvoLevel) const
{
    std::vector<std::pair<std::string, int>> costs;
    // A set that is not found leaves the list empty instead of throwing, so callers cannot tell a
    // missing set from a free evolution.
    if (const ActionSetData* actionSet = ActionSetDataByName().Find(GetActionSetName(rarity, element, currentEvoLevel)))
    {
        // The sign is dropped, so a change of -30 is returned as an amount of 30.
        for (const auto& [item, change] : actionSet->ItemChanges)
            costs.emplace_back(item, std::abs(change));
    }
    return costs;
}

} // namespace glimmets
