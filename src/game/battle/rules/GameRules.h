// Judges the running battle by a rule set, and holds the rule sets that missions name.
#pragma once

#include "game/battle/rules/RuleSet.h"
#include "game/data/XmlDatabaseItems.h"

namespace glimmets
{

// An evaluation throws when it comes to a rule that does not exist.
namespace GameRules
{
// Whether any game-over rule holds.
bool CheckForGameOver(const RuleSet& rules);
// Whether all victory rules hold.
bool IsRuleSetSatisfied(const RuleSet& rules);

int GetAliveHeroCount();
// In the current stage.
int GetAliveEnemyCount();
} // namespace GameRules

class GameRulesDatabaseItem : public FixedXmlDatabaseItem
{
public:
    static constexpr const char* DefaultRuleSet = "default";

    // The default rule set for an unknown name.
    const RuleSet& GetRuleSetByName(const std::string& name) const;
    std::vector<std::string> Keys() const { return ruleSets.Keys(); }

private:
    void LoadFromXML(const XmlNode& node) override;

    OrderedMap<std::string, RuleSet> ruleSets;
};

} // namespace glimmets
