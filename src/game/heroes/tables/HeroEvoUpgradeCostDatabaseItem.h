#pragma once

#include "game/data/ActionSetCatalogueDatabaseItem.h"

namespace glimmets
{

/// The materials that an evolution uses up: one action set for each rarity, element and level evolved from.
class HeroEvoUpgradeCostDatabaseItem : public ActionSetCatalogueDatabaseItem
{
public:
    static constexpr const char* EvoUpgradeCostASFormatString = "HeroEvoUpgradeCost.{0}.{1}.{2}";
    static constexpr std::array elementNames{"Earth", "Fire", "Magic", "Tech", "Water"};
    static constexpr int evoMin = 1;
    static constexpr int evoMax = 4;

    HeroEvoUpgradeCostDatabaseItem() : ActionSetCatalogueDatabaseItem(typeid(HeroEvoUpgradeCostDatabaseItem)) {}

    static std::string GetActionSetName(const std::string& rarity, const std::string& element, int currentEvoLevel);
    /// What the login preloads. None when the backend names no rarities.
    static std::vector<std::string> CompileActionSetNames(AmbServer& server);

    /// Item ids with their amounts; none at the highest evolution.
    std::vector<std::pair<std::string, int>> GetEvoCosts(const std::string& rarity, const std::string& element,
                                                         int currentEvoLevel) const;

private:
    Routine InitializeDerived() override { return {}; }
};

} // namespace glimmets
