// The pool of discarded and precached actors. They wait, inactive, under an object that outlasts scene loads.
#pragma once

#include "game/actors/core/Actor.h"
#include "game/assets/pool/CacheHome.h"

namespace glimmets
{

class ActorCache
{
public:
    ActorCache() = default;
    ActorCache(const ActorCache&) = delete;
    ActorCache& operator=(const ActorCache&) = delete;
    ~ActorCache();

    // The last one pooled with that filter, else with the poorer filter that fits best; never with a richer one.
    Handle<Actor> TryFetch(const std::string& actorTag, ActorFilterType creationFilter,
                           const Handle<Transform>& parent);
    void Cache(Actor& actor);
    void Clear();
    // Over all filters.
    int CountInventory(const std::string& actorTag) const;

private:
    struct ActorPoolByTag
    {
        Handle<Actor> TryGetBestMatch(ActorFilterType creationFilter);
        int InventoryCount() const;

        std::map<ActorFilterType, ActorList> pool;
    };

    static constexpr const char* cacheParentName = "ActorCache";

    std::map<std::string, ActorPoolByTag> cache;
    Handle<CacheHome> cacheHome = CacheHome::Create(cacheParentName);
};

} // namespace glimmets
