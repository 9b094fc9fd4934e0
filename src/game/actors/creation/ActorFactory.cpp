/*
 * Turns an actor definition into a live actor in two separate stages. Creation looks up the
 * definition, makes an inactive scene object and lets ActorAssembler build onto it whatever the
 * creation filter allows. Spawning then configures, initializes and activates it, and announces
 * it. Asset loading is apart from both: it walks the definitions alone, so it can run before an
 * actor exists.
 */
#include "game/actors/creation/ActorFactory.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/creation/ActorAssembler.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/data/actors/ActorsDatabaseItem.h"

namespace glimmets
{

Handle<Actor> ActorFactory::CreateUninitializedActor(const std::string& actorTag, ActorCategory category,
                                                     ActorFilterType creationFilterType,
                                                     const Handle<Transform>& parent) const
{
    const ActorData* definition = actorDB.FindActor(category, actorTag);
    if (!definition)
        throw KeyNotFoundError(fmt::format("There is no {} '{}'", ActorCategories::GetString(category), actorTag));
    const Handle<Actor> actor = CreateWithData(*definition, creationFilterType);
    if (parent)
        actor->GetTransform().SetParent(parent, Keep::Local);
    return actor;
}

Handle<Actor> ActorFactory::CreateWithData(const ActorData& actorData, ActorFilterType creationFilterType)
{
    const auto object = SceneObject::Create(fmt::format("{}_{}", actorData.Tag(), Time::Realtime()));
    // Switched off before the first component is added, so the actor stays inactive while it is
    // assembled and until InitializeAndSpawnActor turns it on.
    object->SetActive(false);
    const Handle<Actor> actor = object->AddComponent<Actor>();
    try
    {
        ActorAssembler(*actor, actorData, creationFilterType).Build();
    }
    catch (...)
    {
        DestroyImmediate(object);
        throw;
    }
    return actor;
}

void ActorFactory::IncrementallyBuildActor(Actor& actor, ActorFilterType creationFilterType) const
{
    ActorAssembler(actor, actorDB.GetActor(actor.Tag()), creationFilterType).Build();
}

void ActorFactory::InitializeAndSpawnActor(Actor& actor, const ActorConfiguration& actorConfig)
{
    // Layer 0 counts as a real layer; a negative result means that the actor has no default, and
    // the object keeps the layer it has.
    if (const int layer = ActorUtils::TryGetActorDefaultLayer(actor); layer >= 0)
        actor.GetObject().SetLayer(layer);
    // The configuration writes its values before Initialize, so that initialization already sees
    // them. PostConfigureActor comes after both initialization steps, for values that these would
    // otherwise overwrite.
    actorConfig.ConfigureActor(actor);
    actor.Initialize();
    actor.PostInitialize();
    actorConfig.PostConfigureActor(actor);
    actor.GetObject().SetActive(true);
    // Announced last, so handlers meet an actor that is configured, initialized and active.
    ActorEventManager::Instance().FireDirectEventAndBroadcast<ActorEvents::ActorSpawned>(actor,
                                                                                         BasicActorPayload(actor));
}

void ActorFactory::LoadAssetsForActor(const AssetsRegistrar::Requester& assetsBucket, const std::string& actorTag,
                                      ActorFilterType filterType, const LoadActorContext& context) const
{
    AssetIdSet assets;
    CollectActorAssetDependencies(actorTag, filterType, context, assets);
    AssetsRegistrar::LoadAssets(assetsBucket, {assets.begin(), assets.end()}, {});
}

void ActorFactory::CollectActorAssetDependencies(const std::string& actorTag, ActorFilterType filterType,
                                                 const LoadActorContext& context, AssetIdSet& assetDependencies) const
{
    const ActorCreationFilter& filter = ActorCreationFilter::GetCreationFilter(filterType);
    ActorTagSet collected;
    // A worklist rather than recursion, because actors may spawn each other. If A spawns B and B
    // spawns A, pending goes from {A} to {B} and back to {A}; the second A is already in
    // collected, so it is skipped and the loop ends.
    for (ActorTagSet pending{actorTag}; !pending.empty();)
    {
        const std::string tag = pending.extract(pending.begin()).value();
        if (!collected.insert(tag).second)
            continue;
        // A set whose data component the filter rejects adds neither assets nor further actors, so
        // a narrow filter also cuts off whole branches of spawned actors.
        for (const auto& set : actorDB.GetActor(tag).GetAllAttributeSets())
            if (filter.CheckIfAllowed(set->AssociatedDataComponentType()))
            {
                set->CollectActorDependencies(pending);
                set->CollectAssetDependencies(assetDependencies, context);
            }
    }
}

} // namespace glimmets
