// What a card says about one hero or enemy.
#pragma once

#include "game/battle/layout/StageLayoutData.h"

namespace glimmets
{

class ActorData;
class BaseTileData;
class WeakAgainstAttributeSet;

class CardData
{
public:
    // How many of a panel's positions the card takes.
    enum class EWidth
    {
        Single = 1,
        Double = 2
    };

    // Bosses first, then the wider, then the higher in level.
    struct Sorter
    {
        bool operator()(const CardData& x, const CardData& y) const
        {
            return std::tie(x.isBoss, x.width, x.level) > std::tie(y.isBoss, y.width, y.level);
        }
    };

    CardData(std::string tag, int level, int starRating, bool asPvPEnemy, EWidth width);
    CardData(const StageLayoutData::VillainPlacement& villain, const BaseTileData& missionInfo, EWidth width);
    CardData(const StageLayoutData::BossPlacement& boss, const BaseTileData& missionInfo, EWidth width);

    const ActorData& Definition() const;
    const std::string& ElementString() const;
    // Null when it has no weakness.
    const WeakAgainstAttributeSet* WeakAgainstSet() const;
    bool IsGoodAgainst(const CardData& cardData) const;

    std::string tag;
    // Counts from 0.
    int level = 0;
    int starRating = 0;
    EWidth width = EWidth::Single;
    bool isBoss = false;
    bool asPvPEnemy = false;
    // Of a hero from a PvP squad. Other heroes are the player's, and go by their records.
    std::optional<int> evoLevel;

private:
    // Empty for the definition's own.
    std::string elementString;
};

} // namespace glimmets
