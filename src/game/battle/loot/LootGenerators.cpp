/*
 * Turns weighted reward tables into drops. One generator makes reward objects and the pooled balls
 * that show them, the other yields just the tag of an actor to spawn. Both accept a null table,
 * which then drops nothing. The global power-up generator is filled from XML and serves the stages
 * that have no table.
 */
#include "game/battle/loot/LootGenerators.h"

#include "game/assets/pool/PrefabCacheManager.h"
#include "game/battle/loot/PrizeballBehavior.h"
#include "game/data/Database.h"
#include "game/data/RarityTiersTableDatabaseItem.h"
#include "game/profile/rewards/RewardFactory.h"
#include "game/profile/rewards/WeightedReward.h"

namespace glimmets
{
namespace
{

std::optional<RewardedItem> Roll(const std::shared_ptr<WeightedReward>& table)
{
    return table ? table->RollReward() : std::nullopt;
}

} // namespace

PrizeballGenerator::PrizeballGenerator(std::shared_ptr<WeightedReward> table) : possibleRewards(std::move(table))
{
    // The table is shared and not copied, so building another generator on it resets it for the
    // earlier ones as well.
    if (possibleRewards)
        possibleRewards->Reset();
}

RewardPtr PrizeballGenerator::GetRandomDrop() const
{
    const std::optional<RewardedItem> item = Roll(possibleRewards);
    return item ? RewardFactory::Create(*item, ERewardSource::RepeatableMission) : nullptr;
}

Handle<PrizeballBehavior> PrizeballGenerator::CreatePrizeball(const RewardBase& reward)
{
    PrefabCacheManager& pool = PrefabCacheManager::Instance();
    // The reward's tier picks the prefab: tier 3 asks for "Prizeballs/prizeball_tier_3.prefab".
    const Handle<SceneObject> prefab = pool.GetPrefab(fmt::format(prefabPathFormat, reward.Tier()));
    return prefab ? pool.GetInstance(prefab)->GetComponent<PrizeballBehavior>() : nullptr;
}

std::vector<std::string> PrizeballGenerator::GetAllPrefabPaths()
{
    std::vector<std::string> paths;
    // Runs up to and including Count(), because tier 0 has a path as well: a table of 5 tiers
    // gives 6 paths.
    for (int tier = 0; tier <= Database::Instance().GetItem<RarityTiersTableDatabaseItem>().Count(); ++tier)
        paths.push_back(fmt::format(prefabPathFormat, tier));
    return paths;
}

PowerupGenerator::PowerupGenerator(std::shared_ptr<WeightedReward> table) : possibleDrop(std::move(table))
{
    if (possibleDrop)
        possibleDrop->Reset();
}

std::optional<std::string> PowerupGenerator::GetRandomDropID() const
{
    const std::optional<RewardedItem> item = Roll(possibleDrop);
    return item ? std::optional(item->Id) : std::nullopt;
}

REGISTER_DATABASE_ITEM(GlobalPowerupGeneratorDatabaseItem, "Data/Database/XML/GlobalPowerupGeneratorData.xml");

void GlobalPowerupGeneratorDatabaseItem::LoadFromXML(const XmlNode& node)
{
    std::vector<RewardSpecWithWeightDTO> specs;
    for (const XmlNode& element : node.Elements("Powerup"))
    {
        RewardSpecWithWeightDTO& spec = specs.emplace_back();
        spec.id = element.Attribute("id").value_or("");
        spec.amount = 1;
        // Without maxDrops the cap is passed on as 0, and a missing id becomes an empty string;
        // the weight is the one attribute with no default.
        spec.maxDrops = XMLUtils::ParseOptional(element, "maxDrops", 0);
        spec.weight = XMLUtils::ParseRequired<int>(element, "weight");
    }
    generator = PowerupGenerator(WeightedReward::CreateFromList(specs));
}

} // namespace glimmets
