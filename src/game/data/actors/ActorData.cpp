/*
 * Merges the files of an actor into one definition, on first request. ActorDataToken takes its
 * file tokens from the shared cache when constructed, and Data() merges them once and keeps the
 * result. The merged ActorData holds tokens for the attribute sets, not the sets themselves, so a
 * set is read from its XML only when Get or GetAllAttributeSets asks for it.
 */
#include "game/data/actors/ActorData.h"

#include "game/assets/VAMAPI.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/data/Database.h"
#include "game/data/RarityDatabaseItem.h"
#include "game/heroes/tables/HeroRarityTableDatabaseItem.h"
#include "game/items/gummies/HeroStarShard.h"

namespace glimmets
{

void ActorData::AddPartialData(const PartialActorData& partialData)
{
    for (const auto& [type, token] : partialData.GetAttributeSetTable())
    {
        if (attributeSetTable.contains(type))
            throw ArgumentError(
                fmt::format("{} gives '{}' a second {}", partialData.ActorXMLFileName(), tag, type->Name()));
        // Copies the pointer, not the set: actors that list the same file share one instance.
        attributeSetTable.Add(type, token);
    }
    behaviourTypes.insert(behaviourTypes.end(), partialData.BehaviourTypes().begin(),
                          partialData.BehaviourTypes().end());
}

IAttributeSet& ActorData::Get(const TypeInfo& attributeSetType) const
{
    if (const auto* token = attributeSetTable.Find(&attributeSetType))
        return *(*token)->GetAttributeSet();
    throw KeyNotFoundError(fmt::format("The actor '{}' has no {}", tag, attributeSetType.Name()));
}

std::vector<std::shared_ptr<IAttributeSet>> ActorData::GetAllAttributeSets() const
{
    std::vector<std::shared_ptr<IAttributeSet>> sets;
    // Forces the whole table to be read, so one malformed set makes the call throw.
    for (const auto& [type, token] : attributeSetTable)
        sets.push_back(token->GetAttributeSet());
    return sets;
}

const std::string& ActorData::GetShardPrefabPath() const
{
    const std::string& rarity = Database::Instance().GetItem<HeroRarityTableDatabaseItem>().GetRarityForHero(tag);
    return Database::Instance().GetItem<RarityDatabaseItem>().GetShardPrefabPath(rarity);
}

Handle<HeroStarShard> ActorData::InstantiateHeroStarShard(bool fetchFromCache) const
{
    const auto shard =
        fetchFromCache
            ? PrefabCacheManager::Instance().GetInstance(GetShardPrefabPath())->GetComponent<HeroStarShard>()
            : Instantiate(VAMAPI::GetAsset<SceneObject>(GetShardPrefabPath()))->GetComponent<HeroStarShard>();
    shard->SetHero(tag);
    return shard;
}

ActorDataToken::ActorDataToken(ActorCategory category, std::string tag, std::vector<std::string> fileNames)
    : category(category), tag(std::move(tag)), fileNames(std::move(fileNames))
{
    // Needs this->, because the parameter of the same name has already been moved from.
    for (const std::string& path : this->fileNames)
        partialTokens.push_back(PartialActorTokenCache::Instance().GetToken(path));
}

const ActorData& ActorDataToken::Data()
{
    TryBuildData();
    return *data;
}

void ActorDataToken::TryBuildData()
{
    // If the build throws, data stays empty and the next call tries again.
    if (!data)
        data = BuildData();
}

ActorData ActorDataToken::BuildData() const
{
    // Files merge in their listed order. A behaviour named by two files appears twice, whereas a
    // repeated attribute set throws.
    ActorData built(tag, category);
    for (const auto& token : partialTokens)
        built.AddPartialData(token->Data());
    return built;
}

} // namespace glimmets
