/*
 * Counts, grants, takes and instantiates the player's gummies. The amounts live in
 * ItemGroups::gummies under their gummy ids and no copy is kept here, so each count is worked out
 * afresh from that store. Changes go to the store first and only then raise OnGummyChange with the
 * signed difference, so listeners that ask for totals get the new ones. PostInit needs the gummy
 * table to be loaded, because it treats an owned id that the table lacks as withdrawn.
 */
#include "game/items/gummies/GummyManager.h"

#include "engine/core/Format.h"
#include "game/assets/VAMAPI.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/heroes/tables/StarRatingDatabaseItem.h"
#include "game/items/ItemGroup.h"
#include "game/items/gummies/GummiesDatabaseItem.h"
#include "game/items/gummies/HeroStarShard.h"
#include "game/net/boot/Game.h"
#include "game/profile/ItemIds.h"
#include "game/profile/User.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

namespace
{
const GummiesDatabaseItem& Definitions()
{
    return Database::Instance().GetItem<GummiesDatabaseItem>();
}

// Only for star shards: BonusHero has to name a known actor, which Require insists on.
const ActorData& HeroOf(const GummiesDatabaseItem::GummyData& shard)
{
    return Require(Database::Instance().GetItem<ActorsDatabaseItem>().FindActor(shard.BonusHero), "the shard's hero");
}
} // namespace

std::vector<std::string> GummyManager::gummies() const
{
    std::vector<std::string> units;
    for (const auto& [id, amount] : ItemGroups::gummies.Owned())
        units.insert(units.end(), size_t(amount), id);
    return units;
}

int GummyManager::GetNumGummies() const
{
    int total = 0;
    for (const auto& [id, amount] : ItemGroups::gummies.Owned())
        total += amount;
    return total;
}

int GummyManager::GetNumGummies(const std::string& gummyId) const
{
    return ItemGroups::gummies.Count(gummyId);
}

int GummyManager::GetNumStarUpGummiesForHero(const std::string& heroTag) const
{
    // A hero without a star rating has no gummy to count, which gives 0.
    const StarRating* rating = Database::Instance().GetItem<StarRatingDatabaseItem>().GetStarRatingByActorTag(heroTag);
    return rating ? GetNumGummies(rating->requiredGummyId) : 0;
}

int GummyManager::GetNumOverflowGummies() const
{
    // With 53 gummies and 50 slots this is 3; with 40 gummies it is 0 rather than -10.
    return std::max(GetNumGummies() - Game::user()->currentGummySlotCount(), 0);
}

void GummyManager::AddGummy(const std::string& gummyId, const std::string& reason)
{
    ItemGroups::gummies.Add(gummyId, reason, 1);
    OnGummyChange(1);
}

bool GummyManager::RemoveGummy(const std::string& gummyId, const std::string& reason, int count)
{
    const bool removed = ItemGroups::gummies.Remove(gummyId, reason, count);
    // A refused removal leaves the amounts as they were, so listeners hear nothing of it.
    if (removed)
        OnGummyChange(-count);
    return removed;
}

void GummyManager::PostInit()
{
    int total = 0;
    for (const auto& [id, amount] : ItemGroups::gummies.Owned())
    {
        if (Definitions().DoesGummyExist(id))
            continue;
        // Goes to the store directly instead of through RemoveGummy, so that listeners get one
        // event with the sum rather than one for each kind. Three units at a LegacySellValue of 10
        // pay 30 and add 3 to the total.
        ItemGroups::gummies.Remove(id, "Gummy type has been deprecated", amount);
        Game::user()->AddInventory(ItemIds::SoftCurrency, amount * Definitions().LegacySellValue,
                                   Format("Compensation for deprecated {0} gummy", ItemGroups::gummies.IdOf(id)));
        total += amount;
    }
    OnGummyChange(-total);
}

std::string GummyManager::GetPrefabPath(const std::string& gummyId) const
{
    // The lookup expects a defined id, unlike GetGummy, which answers null for an unknown one.
    const auto& gummy = Definitions().Gummies.at(gummyId);
    return gummy.IsHero() ? HeroOf(gummy).GetShardPrefabPath() : gummy.PrefabPath;
}

Handle<SceneObject> GummyManager::InstantiateGummy(const std::string& gummyId) const
{
    const auto& gummy = Definitions().Gummies.at(gummyId);
    if (gummy.IsHero())
        return HeroOf(gummy).InstantiateHeroStarShard(false)->GetObject();
    // Gummies other than shards may share a template, since the element's colour is applied to the
    // new object.
    const auto object = Instantiate(VAMAPI::GetAsset<SceneObject>(gummy.PrefabPath));
    if (const auto colors = object->GetComponent<UIColorWidgetCollection>())
        colors->ShowColorType(gummy.BonusElement);
    return object;
}

} // namespace glimmets
