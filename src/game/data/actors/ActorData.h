// One actor's definition: the attribute sets and behaviours of all its files, in order.
#pragma once

#include "game/actors/core/ActorCategories.h"
#include "game/data/actors/PartialActorData.h"

namespace glimmets
{

class HeroStarShard;

class ActorData
{
public:
    ActorData(std::string tag, ActorCategory category) : tag(std::move(tag)), category(category) {}

    // Throws when the actor already has one of the file's sets.
    void AddPartialData(const PartialActorData& partialData);

    const std::string& Tag() const { return tag; }
    ActorCategory Category() const { return category; }
    const std::vector<const TypeInfo*>& BehaviourTypes() const { return behaviourTypes; }

    // By exact class.
    template <class Set>
    Set& Get() const
    {
        return static_cast<Set&>(Get(TypeOf<Set>()));
    }
    template <class Set>
    Set* TryGet() const
    {
        return Contains<Set>() ? &Get<Set>() : nullptr;
    }
    template <class Set>
    bool Contains() const
    {
        return attributeSetTable.contains(&TypeOf<Set>());
    }
    IAttributeSet& Get(const TypeInfo& attributeSetType) const;
    std::vector<std::shared_ptr<IAttributeSet>> GetAllAttributeSets() const;

    // The template of a hero's star shard, which goes by its rarity.
    const std::string& GetShardPrefabPath() const;
    // That template must be loaded.
    Handle<HeroStarShard> InstantiateHeroStarShard(bool fetchFromCache) const;

private:
    std::string tag;
    ActorCategory category;
    AttributeSetTable attributeSetTable;
    std::vector<const TypeInfo*> behaviourTypes;
};

// One entry of the actor list. Its files are not read until its definition is asked for.
class ActorDataToken
{
public:
    ActorDataToken(ActorCategory category, std::string tag, std::vector<std::string> fileNames);

    ActorCategory Category() const { return category; }
    const std::string& Tag() const { return tag; }
    const std::vector<std::string>& FileNames() const { return fileNames; }
    const ActorData& Data();
    void TryBuildData();

private:
    ActorData BuildData() const;

    ActorCategory category;
    std::string tag;
    std::vector<std::string> fileNames;
    std::vector<std::shared_ptr<PartialActorDataToken>> partialTokens;
    std::optional<ActorData> data;
};

} // namespace glimmets
