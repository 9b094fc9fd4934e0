#pragma once

#include "game/data/JsonDatabaseItems.h"

namespace glimmets
{

struct AbilityUpgradeCost
{
    static void Describe(Type<AbilityUpgradeCost>& type);

    int fromLevel = 0;
    int softCurrencyCost = 0;
};

struct AbilityUpgradeCostConfigData
{
    static void Describe(Type<AbilityUpgradeCostConfigData>& type);

    std::vector<AbilityUpgradeCost> catalogue;
};

/// The price of raising a skill from each level. The table has one entry for every level from 0.
class AbilityUpgradeCostDatabaseItem : public JsonAmbervaultConfigDatabaseItem<AbilityUpgradeCostConfigData>
{
public:
    static constexpr const char* ConfigName = "AbilityUpgradeCost";

    AbilityUpgradeCostDatabaseItem();

    int MaxLevel() const { return static_cast<int>(costs.size()) - 1; }
    int GetSoftCurrencyCost(int fromLevel) const;

private:
    std::vector<AbilityUpgradeCost> costs;
};

} // namespace glimmets
