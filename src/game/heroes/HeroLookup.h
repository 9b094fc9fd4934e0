// What menus ask about a hero by its tag, without building an actor. All but the first throw for an unknown tag.
#pragma once

#include <string>

namespace glimmets
{

class ActorData;
class LeveledAbilityAttributeSet;

namespace HeroLookup
{
/// A saved game may name heroes that this version lacks.
bool Exists(const std::string& heroTag);
const ActorData& Definition(const std::string& heroTag);
/// In lower case, as colour types are named.
const std::string& BaseElement(const ActorData& hero);
const std::string& Rarity(const std::string& heroTag);
int ShardsOwned(const std::string& heroTag);
/// The first star is the one that summons the hero.
int ShardsNeeded(const std::string& heroTag, int aimedStar);
int CoinsNeeded(const std::string& heroTag, int aimedStar);
/// The gummy that is the hero's star shard.
const std::string& ShardId(const std::string& heroTag);
/// The first skill that needs exactly that evolution, or null.
const LeveledAbilityAttributeSet* SkillUnlockedAt(const ActorData& hero, int evoLevel);
} // namespace HeroLookup

} // namespace glimmets
