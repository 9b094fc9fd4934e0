// The hints about heroes: five for each, below that hero's path. Whoever changes a hero, or what improves one,
// refreshes the path.
#pragma once

#include <string>

namespace glimmets::ActionableModuleHeroes
{

void Initialize();
/// Does nothing before the start-up has made the hints.
void RefreshAll();

std::string GetAllHeroesPath();
std::string GetHeroPath(const std::string& actorTag);
std::string GetFeedPath(const std::string& actorTag);
std::string GetStarUpPath(const std::string& actorTag);
std::string GetSummonPath(const std::string& actorTag);
std::string GetEvoUpPath(const std::string& actorTag);
std::string GetUpgradeSkillPath(const std::string& actorTag);

} // namespace glimmets::ActionableModuleHeroes
