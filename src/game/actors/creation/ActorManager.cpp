/*
 * Keeps the list of spawned actors and moves actors between that list and the pool. A request
 * takes a pooled actor if there is one, extends it when it was built for another filter, or has
 * the factory build a new one; then it is listed and spawned. A discard runs the other way: event,
 * shutdown, removal from the list, return to the pool. The queries share one filtered walk over
 * the list.
 */
#include "game/actors/creation/ActorManager.h"

#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"

namespace glimmets
{
namespace
{

// A handle rather than a plain pointer, so Exists and Instance can tell when the manager has been
// destroyed.
Handle<ActorManager> current;

} // namespace

ActorManager::ActorManager() : factory(Database::Instance().GetItem<ActorsDatabaseItem>())
{
    current = this;
}

ActorManager& ActorManager::Instance()
{
    return Require(current, "actor manager");
}

bool ActorManager::Exists()
{
    return static_cast<bool>(current);
}

Handle<Actor> ActorManager::GetNewActor(const std::string& actorTag, ActorCategory category,
                                        const ActorConfiguration& actorConfig, ActorFilterType creationFilterType)
{
    // The pool may answer with an actor that was built for a different filter. FilterState tells,
    // and such an actor is built up to the requested filter before use.
    Handle<Actor> actor = cache.TryFetch(actorTag, creationFilterType, actorConfig.Parent());
    if (!actor)
        actor = factory.CreateUninitializedActor(actorTag, category, creationFilterType, actorConfig.Parent());
    else if (actor->FilterState() != creationFilterType)
        factory.IncrementallyBuildActor(*actor, creationFilterType);
    // Listed before it is spawned, so handlers of the spawn event already find it through
    // IsRegistered and the queries.
    actors.push_back(actor);
    ActorFactory::InitializeAndSpawnActor(*actor, actorConfig);
    return actor;
}

void ActorManager::DiscardActor(const Handle<Actor>& actor)
{
    // The caller's handle may be one that the discard itself clears.
    Actor& discarded = *actor;
    if (!IsRegistered(discarded))
        throw InvalidOperationError(fmt::format("The actor '{}' is not spawned", discarded.Tag()));
    // Fired ahead of the shutdown and the removal, so handlers still see a working, registered
    // actor.
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::ActorDiscarded>(discarded, BasicActorPayload(discarded));
    discarded.Shutdown();
    // The same pass sweeps out empty handles, left by actors that were destroyed elsewhere.
    std::erase_if(actors, [&](const Handle<Actor>& each) { return !each || each == &discarded; });
    cache.Cache(discarded);
}

void ActorManager::DiscardAllActors()
{
    // The back is read afresh each round, since a discard can shorten the list by more than one.
    // With {A, empty, B}, discarding B removes the empty handle too, and A is next.
    while (!actors.empty())
        if (actors.back())
            DiscardActor(actors.back());
        else
            actors.pop_back();
}

void ActorManager::DiscardAllActorsWithFilter(ActorFilterType filterType)
{
    // One discard may bring others with it.
    for (const Handle<Actor>& actor : ActorsWhere([&](const Actor& each) { return each.FilterState() == filterType; }))
        if (IsRegistered(actor))
            DiscardActor(actor);
}

void ActorManager::PrecacheActors(int count, const std::string& actorTag, ActorCategory category,
                                  ActorFilterType creationFilterType)
{
    // Pooled actors count whatever filter they were built with. With a count of 5 and 3 in the
    // pool, 2 are built; with 5 or more there, none.
    for (int missing = count - cache.CountInventory(actorTag); missing > 0; --missing)
        cache.Cache(*factory.CreateUninitializedActor(actorTag, category, creationFilterType));
}

void ActorManager::PrepareAssetsForActor(const AssetsRegistrar::Requester& assetsBucket, const std::string& actorTag,
                                         ActorFilterType filterType, const LoadActorContext& context) const
{
    factory.LoadAssetsForActor(assetsBucket, actorTag, filterType, context);
}

ActorList ActorManager::GetAllActors() const
{
    return ActorsWhere([](const Actor&) { return true; });
}

ActorList ActorManager::GetActorsByCategory(ActorCategory category) const
{
    return ActorsWhere([&](const Actor& actor) { return actor.Category() == category; });
}

ActorList ActorManager::GetActorsByTag(const std::string& actorTag) const
{
    return ActorsWhere([&](const Actor& actor) { return actor.Tag() == actorTag; });
}

std::vector<std::string> ActorManager::GetAllActorsByproductAssets() const
{
    std::vector<std::string> assets;
    for (const Handle<Actor>& actor : GetAllActors())
        std::ranges::move(actor->GetByproductAssets(), std::back_inserter(assets));
    return assets;
}

bool ActorManager::IsRegistered(const Handle<Actor>& actor) const
{
    // The handle is tested first, because an empty one could otherwise match an empty entry left
    // in the list.
    return actor && std::find(actors.begin(), actors.end(), actor) != actors.end();
}

ActorList ActorManager::ActorsWhere(const std::function<bool(const Actor&)>& wanted) const
{
    // Copied into a new list, so callers may discard actors while they walk the result. Empty
    // handles are left out, and the predicate gets live actors only.
    ActorList found;
    for (const Handle<Actor>& actor : actors)
        if (actor && wanted(*actor))
            found.push_back(actor);
    return found;
}

} // namespace glimmets
