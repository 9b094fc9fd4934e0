/*
 * Pools inactive actors by tag and then by the filter they were built with. Cache pushes an actor
 * on the end of its list and TryFetch takes from the end, so the latest one in is the first one
 * out. A fetched actor leaves the pool, gets its new parent and is still inactive.
 */
#include "game/actors/creation/ActorCache.h"

namespace glimmets
{

ActorCache::~ActorCache()
{
    if (cacheHome)
        Destroy(cacheHome->GetObject());
}

Handle<Actor> ActorCache::TryFetch(const std::string& actorTag, ActorFilterType creationFilter,
                                   const Handle<Transform>& parent)
{
    const Handle<Actor> actor = cache[actorTag].TryGetBestMatch(creationFilter);
    if (actor)
        actor->GetTransform().SetParent(parent, Keep::Local);
    return actor;
}

void ActorCache::Cache(Actor& actor)
{
    actor.GetObject().SetActive(false);
    cacheHome->Adopt(actor.GetObject(), ParentMode::PreserveLocalTransform);
    cache[actor.Tag()].pool[actor.FilterState()].push_back(actor);
}

// The map is emptied before anything is destroyed, so no fetch can meet an actor that is on its
// way out.
void ActorCache::Clear()
{
    for (const auto& [tag, byFilter] : std::exchange(cache, {}))
        for (const auto& [filter, actors] : byFilter.pool)
            for (const Handle<Actor>& actor : actors)
                if (actor)
                    Destroy(actor->GetObject());
}

int ActorCache::CountInventory(const std::string& actorTag) const
{
    const auto found = cache.find(actorTag);
    return found == cache.end() ? 0 : found->second.InventoryCount();
}

Handle<Actor> ActorCache::ActorPoolByTag::TryGetBestMatch(ActorFilterType creationFilter)
{
    std::vector<ActorFilterType> fits = ActorCreationFilter::GetFiltersSortedByBestFit(creationFilter);
    // An exact match goes before the fallbacks. With only UI and UIData actors pooled, a Combat
    // request tries Combat and LiberationCombat, then takes the UI one.
    fits.insert(fits.begin(), creationFilter);
    for (const ActorFilterType filter : fits)
        if (ActorList& stack = pool[filter]; !stack.empty())
        {
            // Copied before the pop, which destroys the list's own handle.
            const Handle<Actor> actor = stack.back();
            stack.pop_back();
            return actor;
        }
    return {};
}

int ActorCache::ActorPoolByTag::InventoryCount() const
{
    int count = 0;
    for (const auto& [filter, actors] : pool)
        count += static_cast<int>(actors.size());
    return count;
}

} // namespace glimmets
