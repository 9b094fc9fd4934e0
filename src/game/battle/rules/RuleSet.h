// When a battle ends and whether it is then won, as named rules with one number each, in the order of their file.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

struct RuleSet
{
    using Rules = OrderedMap<std::string, int>;

    bool HasRule(const std::string& ruleName, bool checkGameOverRules, bool checkVictoryRules) const
    {
        return (checkGameOverRules && gameOverRules.contains(ruleName)) ||
               (checkVictoryRules && victoryRules.contains(ruleName));
    }

    // The game-over rule's value if there is one, else the victory rule's.
    std::optional<int> ValueOf(const std::string& ruleName) const
    {
        if (!HasRule(ruleName, true, true))
            return std::nullopt;
        return (gameOverRules.contains(ruleName) ? gameOverRules : victoryRules).at(ruleName);
    }

    std::string name;
    Rules gameOverRules;
    Rules victoryRules;
};

} // namespace glimmets
