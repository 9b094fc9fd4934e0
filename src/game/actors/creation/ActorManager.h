// The one door for actors: everything that needs one asks here, and hands it back here. It knows the spawned actors
// and pools the discarded ones. The game owns it from the login on.
#pragma once

#include "game/actors/creation/ActorCache.h"
#include "game/actors/creation/ActorFactory.h"

namespace glimmets
{

class ActorManager : public Tracked
{
public:
    ActorManager();

    // The manager that was made last. Throws when it is gone.
    static ActorManager& Instance();
    static bool Exists();

    // Pools go by tag alone; the category counts only when a new actor has to be built.
    Handle<Actor> GetNewActor(const std::string& actorTag, ActorCategory category,
                              const ActorConfiguration& actorConfig,
                              ActorFilterType creationFilterType = ActorFilterType::Combat);
    // Throws for an actor that is not spawned.
    void DiscardActor(const Handle<Actor>& actor);
    // Newest first.
    void DiscardAllActors();
    void DiscardAllActorsWithFilter(ActorFilterType filterType);

    void ClearCache() { cache.Clear(); }
    // Tops the tag's pool up to the count.
    void PrecacheActors(int count, const std::string& actorTag, ActorCategory category,
                        ActorFilterType creationFilterType = ActorFilterType::Combat);
    // How many of the tag wait in the pool, over all filters.
    int CountPooled(const std::string& actorTag) const { return cache.CountInventory(actorTag); }
    void PrepareAssetsForActor(const AssetsRegistrar::Requester& assetsBucket, const std::string& actorTag,
                               ActorFilterType filterType, const LoadActorContext& context) const;

    // Snapshots, in the order of spawning.
    ActorList GetAllActors() const;
    ActorList GetActorsByCategory(ActorCategory category) const;
    ActorList GetActorsByTag(const std::string& actorTag) const;
    std::vector<std::string> GetAllActorsByproductAssets() const;
    bool IsRegistered(const Handle<Actor>& actor) const;

private:
    ActorList ActorsWhere(const std::function<bool(const Actor&)>& wanted) const;

    ActorFactory factory;
    ActorCache cache;
    // An actor that was destroyed with its scene stays here as an empty handle until the next discard.
    ActorList actors;
};

} // namespace glimmets
