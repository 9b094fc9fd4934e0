/*
 * Fills an ordered map from level to required XP and answers questions by walking it from the
 * lowest level up. The walks stop at the first entry that is too high, so the requirements have to
 * rise with the levels.
 */
#include "game/profile/tables/PlayerLevelDatabaseItem.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(PlayerLevelDatabaseItem, "Data/Database/XML/PlayerLevels.xml");

void PlayerLevelDatabaseItem::LoadFromXML(const XmlNode& node)
{
    for (const XmlNode& element : node.Elements())
    {
        const std::optional<int> level = TryParseInt(element.Attribute("value").value_or(""));
        // An entry whose level is not a number is left out, and so is one whose requirement cannot
        // be parsed.
        if (!level)
            continue;
        if (const std::optional<int> requirement = TryParseInt(element.RequireAttribute("xpRequirement")))
            playerLevel.Add(*level, *requirement);
    }
}

PlayerLevelDatabaseItem::Entry PlayerLevelDatabaseItem::GetCurrentLevel(int currentXP) const
{
    Entry reached;
    // With requirements 0, 100 and 250 for levels 1 to 3, 120 XP stops at 250 and answers level 2.
    for (const auto& [level, requirement] : playerLevel)
    {
        if (requirement > currentXP)
            break;
        reached = {level, requirement};
    }
    return reached;
}

PlayerLevelDatabaseItem::Entry PlayerLevelDatabaseItem::GetNextLevelByXP(int currentXP) const
{
    return FirstAbove(&Entry::requirement, currentXP);
}

PlayerLevelDatabaseItem::Entry PlayerLevelDatabaseItem::GetNextLevel(int currentLevel) const
{
    return FirstAbove(&Entry::level, currentLevel);
}

PlayerLevelDatabaseItem::Entry PlayerLevelDatabaseItem::FirstAbove(int Entry::* member, int value) const
{
    Entry entry;
    for (const auto& [level, requirement] : playerLevel)
    {
        // Stored before the test, so the last entry remains when none is above the value. An empty
        // table gives level 0.
        entry = {level, requirement};
        if (entry.*member > value)
            break;
    }
    return entry;
}

} // namespace glimmets
