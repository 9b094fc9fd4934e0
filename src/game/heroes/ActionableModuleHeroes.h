// The hints about heroes: five for each, below that hero's path. Whoever changes a hero, or what improves one,
// refreshes the path.
#pragma once

#include <string>

namespace glimmets::ActionableModuleHeroes
{

inline constexpr auto allHeroes = "root/showInLanding/heroes";
inline constexpr auto allOfOneHeroFormat = "root/showInLanding/heroes/{0}";
inline constexpr auto nodePathFormat = "root/showInLanding/heroes/{0}/{1}";

inline constexpr auto nodeFeedXpTag = "feedxp";
inline constexpr auto nodeStarUpTag = "starup";
inline constexpr auto nodeSummonTag = "summon";
inline constexpr auto nodeEvoUpTag = "evoup";
inline constexpr auto nodeUpgradeSkillTag = "upgradeskill";

inline constexpr auto feedLocKey = "ACTIONABLE_HERO_FEED";
inline constexpr auto starUpLocKey = "ACTIONABLE_HERO_STARUP";
inline constexpr auto evoUpLocKey = "ACTIONABLE_HERO_EVOUP";
inline constexpr auto upskillLocKey = "ACTIONABLE_HERO_UPSKILL";
inline constexpr auto summonLocKey = "ACTIONABLE_HERO_SUMMON";

/// Also makes the heroes' path, so that it can be listened to with no hero at all.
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
