#pragma once

#include "game/data/XmlDatabaseItems.h"

namespace glimmets
{

/// The total XP at which each hero level starts. Levels count from 0; one outside the table throws.
class XPLevelTableDatabaseItem : public FixedXmlDatabaseItem
{
public:
    int MaxLevel() const { return static_cast<int>(xpRequirements.size()) - 1; }
    int GetXpRequirementForLevel(int level) const;
    /// 0 at the highest level.
    int GetXpUntilNextLevel(int currentLevel, int currentXp) const;
    /// The level's whole span.
    int GetXpUntilNextLevel(int currentLevel) const;
    /// Never less than what the next level needs.
    int GetXpUntilLevel(int currentLevel, int currentXp, int targetLevel) const;
    /// From 0 to 1 within the level; 0 at the highest.
    float GetLevelProgress(int level, int xp) const;
    int GetLevelAtXp(int xp) const;

private:
    void LoadFromXML(const XmlNode& node) override;

    std::vector<int> xpRequirements{0};
};

} // namespace glimmets
