// The kinds of gummy: those that heroes eat for experience, and each hero's star shards.
#pragma once

#include "game/Prelude.h"
#include "game/Texts.h"
#include "game/data/XmlDatabaseItems.h"

namespace glimmets
{

class GummiesDatabaseItem : public FixedXmlDatabaseItem
{
public:
    struct GummyData
    {
        std::string LocalizedName() const;
        std::string LocalizedRewardName() const;
        /// The reward name of several, as in "3 Fire Gummy Drops".
        std::string LocalizedRewardPluralName() const;
        bool IsHero() const { return Group == "hero"; }
        bool IsElement() const { return Group == "element"; }

        std::string Id;
        std::string Group;
        int Xp = 0;
        int SellValue = 0;
        engine::Color Color{0, 0, 0, 0};
        float BonusMult = 1;
        std::string PrefabPath;
        std::string BonusElement;
        /// For a star shard, whose it is.
        std::string BonusHero;
    };

    /// Has the heroes' badges follow a change of the player's gummies.
    static void RefreshHeroesActionables();

    /// Null when there is none.
    const GummyData* GetGummy(const std::string& gummyId) const { return Gummies.Find(gummyId); }
    bool DoesGummyExist(const std::string& gummyId) const { return Gummies.contains(gummyId); }
    bool DoesGummyGiveBonusToHero(const std::string& gummyId, const std::string& heroId) const;
    int GetXpForGummy(const std::string& gummyId, const std::string& heroId) const;
    std::string GetGummyInfoString(const std::string& gummyId) const;
    /// For tools: writes the table below the folder of the bundled assets.
    void WriteToXml() const;

    OrderedMap<std::string, GummyData> Gummies;
    /// Paid for each unit of a kind that has been withdrawn.
    int LegacySellValue = 0;
    int AddGummyInventoryCost = 0;

private:
    void LoadFromXML(const XmlNode& node) override;
};

} // namespace glimmets
