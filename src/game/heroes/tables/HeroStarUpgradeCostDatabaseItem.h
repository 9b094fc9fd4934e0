#pragma once

#include "game/data/JsonDatabaseItems.h"

namespace glimmets
{

struct HeroUpgradeCost
{
    static void Describe(Type<HeroUpgradeCost>& type);

    int softCurrencyCost = 0;
    /// Of the hero's own star shards.
    int gummyCount = 0;
};

struct HeroStarUpgradeCostConfigData
{
    static void Describe(Type<HeroStarUpgradeCostConfigData>& type);

    /// By rarity, then by star rating as text.
    OrderedMap<std::string, OrderedMap<std::string, HeroUpgradeCost>> catalogue;
};

/// The price of reaching each star rating; that of the first is the price of unlocking the hero. A rarity or rating
/// that is not listed throws.
class HeroStarUpgradeCostDatabaseItem : public JsonAmbervaultConfigDatabaseItem<HeroStarUpgradeCostConfigData>
{
public:
    static constexpr const char* ConfigName = "HeroStarUpgradeCost";

    HeroStarUpgradeCostDatabaseItem() : JsonAmbervaultConfigDatabaseItem(ConfigName) {}

    int GetStarGummyCountRequirement(const std::string& heroRarity, int rating) const;
    int GetStarCostForRating(const std::string& heroRarity, int rating) const;

private:
    const HeroUpgradeCost& CostOf(const std::string& heroRarity, int rating) const;
};

} // namespace glimmets
