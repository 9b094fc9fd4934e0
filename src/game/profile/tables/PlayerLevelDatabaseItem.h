#pragma once

#include "game/data/XmlDatabaseItems.h"

namespace glimmets
{

/// The total XP at which the player reaches each level. The file lists the levels in ascending order.
class PlayerLevelDatabaseItem : public FixedXmlDatabaseItem
{
public:
    struct Entry
    {
        int level = 0;
        int requirement = 0;
    };

    const OrderedMap<int, int>& PlayerLevel() const { return playerLevel; }
    /// Level 0 below the first requirement.
    Entry GetCurrentLevel(int currentXP) const;
    // These two answer the last level when there is no further one.
    Entry GetNextLevelByXP(int currentXP) const;
    Entry GetNextLevel(int currentLevel) const;

private:
    void LoadFromXML(const XmlNode& node) override;
    Entry FirstAbove(int Entry::* member, int value) const;

    OrderedMap<int, int> playerLevel;
};

} // namespace glimmets
