// Builds actors from their definitions, through a creation filter, and spawns them.
#pragma once

#include "game/actors/creation/ActorConfiguration.h"
#include "game/actors/creation/LoadActorContext.h"

namespace glimmets
{

class ActorsDatabaseItem;

class ActorFactory
{
public:
    explicit ActorFactory(const ActorsDatabaseItem& actorDB) : actorDB(actorDB) {}

    // Built and loaded, but inactive. A build that fails leaves nothing behind.
    Handle<Actor> CreateUninitializedActor(const std::string& actorTag, ActorCategory category,
                                           ActorFilterType creationFilterType,
                                           const Handle<Transform>& parent = {}) const;
    static Handle<Actor> CreateWithData(const ActorData& actorData, ActorFilterType creationFilterType);
    // The actor keeps its data components and gains those newly allowed; its behaviours are made anew.
    void IncrementallyBuildActor(Actor& actor, ActorFilterType creationFilterType) const;
    static void InitializeAndSpawnActor(Actor& actor, const ActorConfiguration& actorConfig);

    void LoadAssetsForActor(const AssetsRegistrar::Requester& assetsBucket, const std::string& actorTag,
                            ActorFilterType filterType, const LoadActorContext& context) const;
    // Also those of every actor that it spawns.
    void CollectActorAssetDependencies(const std::string& actorTag, ActorFilterType filterType,
                                       const LoadActorContext& context, std::set<std::string>& assetDependencies) const;

private:
    const ActorsDatabaseItem& actorDB;
};

} // namespace glimmets
