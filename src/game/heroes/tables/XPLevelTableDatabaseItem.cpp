/*
 * Keeps the total XP at which each level starts, with the level as the index, and derives the
 * remaining XP, the progress and the level from that list. The list begins with a 0 for level 0,
 * so the first XML entry describes level 1.
 */
#include "game/heroes/tables/XPLevelTableDatabaseItem.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(XPLevelTableDatabaseItem, "Data/Database/XML/XPLevelTable.xml");

// Entries of 100 and 250 give {0, 100, 250} and a MaxLevel() of 2. They must be in ascending
// order, because GetLevelAtXp() halves the range.
void XPLevelTableDatabaseItem::LoadFromXML(const XmlNode& node)
{
    for (const XmlNode& level : node.Elements("Level"))
        xpRequirements.push_back(XMLUtils::ParseRequired<int>(level, "requiredXp"));
}

int XPLevelTableDatabaseItem::GetXpRequirementForLevel(int level) const
{
    if (level < 0 || level > MaxLevel())
        throw OutOfRangeError(fmt::format("There is no hero level {}", level));
    return xpRequirements[static_cast<size_t>(level)];
}

// With starts of 0, 100 and 250, level 1 with 130 XP needs 250 - 130 = 120 more.
int XPLevelTableDatabaseItem::GetXpUntilNextLevel(int currentLevel, int currentXp) const
{
    return currentLevel == MaxLevel() ? 0 : GetXpRequirementForLevel(currentLevel + 1) - currentXp;
}

int XPLevelTableDatabaseItem::GetXpUntilNextLevel(int currentLevel) const
{
    return GetXpUntilNextLevel(currentLevel, GetXpRequirementForLevel(currentLevel));
}

// From level 0 with 40 XP, target 2 looks at level 1 and gives 250 - 40 = 210. A target at or
// below the current level gives the XP to the next level.
int XPLevelTableDatabaseItem::GetXpUntilLevel(int currentLevel, int currentXp, int targetLevel) const
{
    return GetXpUntilNextLevel(std::max(currentLevel, targetLevel - 1), currentXp);
}

float XPLevelTableDatabaseItem::GetLevelProgress(int level, int xp) const
{
    // The highest level has a span of 0, so going on would divide by zero. Elsewhere, level 1 with
    // 130 XP gives 1 - 120/150 = 0.2.
    if (level == MaxLevel())
        return 0;
    return 1 - static_cast<float>(GetXpUntilNextLevel(level, xp)) / static_cast<float>(GetXpUntilNextLevel(level));
}

// The highest level whose start is at or below `xp`. Where levels share a start, an exact match answers the first of
// them that the halving meets, which need not be the highest.
int XPLevelTableDatabaseItem::GetLevelAtXp(int xp) const
{
    int high = MaxLevel();
    if (xp >= GetXpRequirementForLevel(high))
        return high;
    int low = 0;
    while (high != low)
    {
        // Rounds up so that `low = mid` always moves on. With low 1 and high 2, rounding down
        // would give 1 again and loop forever.
        const int mid = low + (high - low + 1) / 2;
        const int start = GetXpRequirementForLevel(mid);
        if (start == xp)
            return mid;
        if (start > xp)
            high = mid - 1;
        else
            low = mid;
    }
    return high;
}

} // namespace glimmets
