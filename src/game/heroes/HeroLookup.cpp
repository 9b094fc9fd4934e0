/*
 * Brings together what the database tables say about a hero, so that callers need not know which
 * table holds what. Only ShardsOwned depends on what the player has. Star costs take two steps:
 * the tag gives the rarity, and the rarity with the aimed star gives the cost, so heroes of equal
 * rarity cost the same.
 */
#include "game/heroes/HeroLookup.h"

#include "game/abilities/model/AbilityAttributeSets.h"
#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/heroes/tables/HeroRarityTableDatabaseItem.h"
#include "game/heroes/tables/HeroStarUpgradeCostDatabaseItem.h"
#include "game/heroes/tables/StarRatingDatabaseItem.h"
#include "game/items/gummies/GummyManager.h"

namespace glimmets::HeroLookup
{

bool Exists(const std::string& heroTag)
{
    return Database::Instance().GetItem<ActorsDatabaseItem>().DoesHeroExist(heroTag);
}

const ActorData& Definition(const std::string& heroTag)
{
    return Database::Instance().GetItem<ActorsDatabaseItem>().GetActor(heroTag);
}

const std::string& BaseElement(const ActorData& hero)
{
    return hero.Get<ElementAttributeSet>().originalElement;
}

const std::string& Rarity(const std::string& heroTag)
{
    return Database::Instance().GetItem<HeroRarityTableDatabaseItem>().GetRarityForHero(heroTag);
}

int ShardsOwned(const std::string& heroTag)
{
    return GummyManager::Instance().GetNumStarUpGummiesForHero(heroTag);
}

// The aimed star is the one to be reached, not the present one: a hero with 3 stars asks with 4.
// The result is to be compared with ShardsOwned.
int ShardsNeeded(const std::string& heroTag, int aimedStar)
{
    const auto& costs = Database::Instance().GetItem<HeroStarUpgradeCostDatabaseItem>();
    return costs.GetStarGummyCountRequirement(Rarity(heroTag), aimedStar);
}

int CoinsNeeded(const std::string& heroTag, int aimedStar)
{
    return Database::Instance().GetItem<HeroStarUpgradeCostDatabaseItem>().GetStarCostForRating(Rarity(heroTag),
                                                                                                aimedStar);
}

const std::string& ShardId(const std::string& heroTag)
{
    const auto& ratings = Database::Instance().GetItem<StarRatingDatabaseItem>();
    // A hero may have no star rating, hence the check before its gummy is read.
    return Require(ratings.GetStarRatingByActorTag(heroTag), "star rating").requiredGummyId;
}

// Looks for an exact match: a skill that requires evolution 2 is not found at 3. If several share
// a requirement, the first in sorted order is given, and null means that this level unlocks none.
const LeveledAbilityAttributeSet* SkillUnlockedAt(const ActorData& hero, int evoLevel)
{
    for (const auto* skill : hero.Get<AbilityInventoryAttributeSet>().GetSortedUpgradeableAbilities(hero))
        if (skill->evoRequirement == evoLevel)
            return skill;
    return nullptr;
}

} // namespace glimmets::HeroLookup
