#include "game/heroes/tables/XPLevelTableDatabaseItem.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(XPLevelTableDatabaseItem, "Data/Database/XML/XPLevelTable.xml");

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

int XPLevelTableDatabaseItem::GetXpUntilNextLevel(int currentLevel, int currentXp) const
{
    return currentLevel == MaxLevel() ? 0 : GetXpRequirementForLevel(currentLevel + 1) - currentXp;
}

int XPLevelTableDatabaseItem::GetXpUntilNextLevel(int currentLevel) const
{
    return GetXpUntilNextLevel(currentLevel, GetXpRequirementForLevel(currentLevel));
}

int XPLevelTableDatabaseItem::GetXpUntilLevel(int currentLevel, int currentXp, int targetLevel) const
{
    return GetXpUntilNextLevel(std::max(currentLevel, targetLevel - 1), currentXp);
}

float XPLevelTableDatabaseItem::GetLevelProgress(int level, int xp) const
{
    if (level == MaxLevel())
        return 0;
    return 1 - static_cast<float>(GetXpUntilNextLevel(level, xp)) / static_cast<float>(GetXpUntilNextLevel(level));
}

int XPLevelTableDatabaseItem::GetLevelAtXp(int xp) const
{
    const auto firstUnreached = std::ranges::upper_bound(xpRequirements, xp);
    return std::max(static_cast<int>(firstUnreached - xpRequirements.begin()) - 1, 0);
}

} // namespace glimmets
