/*
 * Serves skill upgrade prices from a copy of the configured catalogue, sorted once on construction
 * so that a level can serve as an index.
 */
#include "game/heroes/tables/AbilityUpgradeCostDatabaseItem.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(AbilityUpgradeCostDatabaseItem);

void AbilityUpgradeCost::Describe(Type<AbilityUpgradeCost>& type)
{
    type.Field("fromLevel", &AbilityUpgradeCost::fromLevel);
    type.Field("softCurrencyCost", &AbilityUpgradeCost::softCurrencyCost);
}

void AbilityUpgradeCostConfigData::Describe(Type<AbilityUpgradeCostConfigData>& type)
{
    type.Field("catalogue", &AbilityUpgradeCostConfigData::catalogue);
}

AbilityUpgradeCostDatabaseItem::AbilityUpgradeCostDatabaseItem()
    : JsonAmbervaultConfigDatabaseItem(ConfigName), costs(ParsedData().catalogue)
{
    // Entries listed as 2, 0, 1 become 0, 1, 2. GetSoftCurrencyCost() relies on this, as it picks
    // by position and never compares fromLevel.
    std::ranges::stable_sort(costs, {}, &AbilityUpgradeCost::fromLevel);
}

int AbilityUpgradeCostDatabaseItem::GetSoftCurrencyCost(int fromLevel) const
{
    // With three entries, levels 0 to 2 pass. An empty table has a MaxLevel() of -1, so every
    // level throws.
    if (fromLevel < 0 || fromLevel > MaxLevel())
        throw OutOfRangeError(fmt::format("There is no skill level {}", fromLevel));
    return costs[static_cast<size_t>(fromLevel)].softCurrencyCost;
}

} // namespace glimmets
