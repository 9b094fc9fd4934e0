/*
 * Decides whether named battle rules hold for the running arena, and loads the rule sets that
 * carry them. A rule is a name with a number: the name picks a predicate from one table and the
 * number is passed to it. Both lists of a rule set draw on the same table, but one game-over rule
 * is enough while victory needs its whole list. Results are not stored, so each call judges the
 * arena as it stands.
 */
#include "game/battle/rules/GameRules.h"

#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/heroes/SquadManager.h"

namespace glimmets
{
namespace
{

using GameRules::GetAliveEnemyCount;
using GameRules::GetAliveHeroCount;

const ArenaStateData& State()
{
    return GameStateManager::Arena().stateData;
}

// The amount is only a switch: at 0 or below the rule fails, and 1 and 5 mean the same.
bool AllHeroesAlive(int amount)
{
    return amount >= 1 && GetAliveHeroCount() == SquadManager::Instance().currentSquad()->GetSquadPopulation();
}

// The round rules look one round ahead, so that the round they name is played to its end.
const OrderedMap<std::string, bool (*)(int amount)> vocabulary = {
    {"HeroCount", [](int amount) { return GetAliveHeroCount() == amount; }},
    {"HeroCountAtLeast", [](int amount) { return GetAliveHeroCount() >= amount; }},
    {"AllHeroesAlive", AllHeroesAlive},
    {"VillainCount", [](int amount) { return GetAliveEnemyCount() == amount; }},
    {"VillainCountAtMost", [](int amount) { return GetAliveEnemyCount() <= amount; }},
    {"VillainCountWithNoRemainingStages",
     [](int amount) { return GetAliveEnemyCount() == amount && State().CurrentStageIsFinalStage(); }},
    {"VillainDeaths", [](int amount) { return State().numVillainDeaths == amount; }},
    {"RoundCount", [](int amount) { return State().roundCount - 1 == amount; }},
    {"RoundCountAtMost", [](int amount) { return State().roundCount - 1 <= amount; }},
};

bool Holds(const RuleSet::Rules::value_type& rule)
{
    return vocabulary.at(rule.first)(rule.second);
}

RuleSet::Rules ReadRules(const XmlNode& list)
{
    RuleSet::Rules rules;
    // An element named VillainCount with value 0 becomes the rule VillainCount, 0. Names are not
    // checked here, so a misspelt one loads and shows up only when it is evaluated.
    for (const XmlNode& rule : list.Elements())
        rules.Add(rule.Name(), XMLUtils::ParseRequired<int>(rule, "value"));
    return rules;
}

} // namespace

bool GameRules::CheckForGameOver(const RuleSet& rules)
{
    // Stops at the first rule that holds, so rules behind it are not looked up. An empty list
    // gives false.
    return std::ranges::any_of(rules.gameOverRules, Holds);
}

bool GameRules::IsRuleSetSatisfied(const RuleSet& rules)
{
    // An empty list gives true, so a set without victory rules counts as satisfied.
    return std::ranges::all_of(rules.victoryRules, Holds);
}

int GameRules::GetAliveHeroCount()
{
    return GameStateManager::Arena().teamData.PlayerTeam()->GetAliveMemberCount();
}

int GameRules::GetAliveEnemyCount()
{
    return GameStateManager::Arena().teamData.EnemyTeam()->GetAliveMemberCount();
}

REGISTER_DATABASE_ITEM(GameRulesDatabaseItem, "Data/Database/XML/GameRuleSets.xml");

const RuleSet& GameRulesDatabaseItem::GetRuleSetByName(const std::string& name) const
{
    // The fallback goes through the same lookup, so the data has to contain a set called
    // "default". The reference points into ruleSets and must not be kept across a reload.
    return ruleSets.at(ruleSets.contains(name) ? name : DefaultRuleSet);
}

void GameRulesDatabaseItem::LoadFromXML(const XmlNode& node)
{
    ruleSets.clear();
    for (const XmlNode& element : node.Elements("RuleSet"))
    {
        const std::string name = element.RequireAttribute("name");
        ruleSets.Add(name, {name, ReadRules(element.Child("GameOver")), ReadRules(element.Child("Victory"))});
    }
}

} // namespace glimmets
