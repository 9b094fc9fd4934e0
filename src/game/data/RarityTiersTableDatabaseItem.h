// The names of the rarities, commonest first, from the backend. Without that configuration every query throws.
#pragma once

#include "game/data/JsonDatabaseItems.h"

namespace glimmets
{
struct RarityTiersConfigData
{
    static void Describe(Type<RarityTiersConfigData>& type);

    std::vector<std::string> rarityTiers;
};

class RarityTiersTableDatabaseItem : public JsonAmbervaultConfigDatabaseItem<RarityTiersConfigData>
{
public:
    using ConfigData = RarityTiersConfigData;

    static constexpr const char* ConfigName = "RarityTiers";

    RarityTiersTableDatabaseItem();

    bool Contains(const std::string& tier) const;
    int Count() const;
    const std::string& operator[](int index) const;
};
} // namespace glimmets
