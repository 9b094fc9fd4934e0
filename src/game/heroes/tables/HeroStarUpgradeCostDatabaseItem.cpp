/*
 * Looks up the coins and shards that a star rating costs. Both public getters go through CostOf(),
 * so they share one lookup and fail on the same input.
 */
#include "game/heroes/tables/HeroStarUpgradeCostDatabaseItem.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(HeroStarUpgradeCostDatabaseItem);

void HeroUpgradeCost::Describe(Type<HeroUpgradeCost>& type)
{
    type.Field("softCurrencyCost", &HeroUpgradeCost::softCurrencyCost);
    type.Field("gummyCount", &HeroUpgradeCost::gummyCount);
}

void HeroStarUpgradeCostConfigData::Describe(Type<HeroStarUpgradeCostConfigData>& type)
{
    type.Field("catalogue", &HeroStarUpgradeCostConfigData::catalogue);
}

int HeroStarUpgradeCostDatabaseItem::GetStarGummyCountRequirement(const std::string& heroRarity, int rating) const
{
    return CostOf(heroRarity, rating).gummyCount;
}

int HeroStarUpgradeCostDatabaseItem::GetStarCostForRating(const std::string& heroRarity, int rating) const
{
    return CostOf(heroRarity, rating).softCurrencyCost;
}

// Rating 3 is looked up under the text "3", so a key such as "03" would not match. The reference
// points into the parsed data and is not a copy.
const HeroUpgradeCost& HeroStarUpgradeCostDatabaseItem::CostOf(const std::string& heroRarity, int rating) const
{
    return ParsedData().catalogue.at(heroRarity).at(std::to_string(rating));
}

} // namespace glimmets
