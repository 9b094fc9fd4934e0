/*
 * Holds at most one actor for its hero: a full one once LoadActorVisualization has finished, or a
 * data-only one if GetActor is called sooner. Both paths share `actor`, and replacing it goes
 * through DiscardActor, which also lowers `isLoaded`.
 */
#include "game/heroes/portal/PortalHeroVisualization.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/creation/UnitConfigurations.h"
#include "game/assets/pool/PrefabCacheManager.h"

namespace glimmets
{

namespace
{
Handle<Actor> NewHero(const std::string& tag, ActorFilterType filter)
{
    return ActorManager::Instance().GetNewActor(tag, ActorCategory::Hero, PlayerHeroActorConfiguration(), filter);
}
} // namespace

Routine PortalHeroVisualization::LoadActorVisualization(AssetsRegistrar::Requester assetsBucket)
{
    ActorManager::Instance().PrepareAssetsForActor(assetsBucket, actorTag, ActorFilterType::UI,
                                                   ActorUtils::GenerateHeroLoadingContext(actorTag));
    while (AssetsRegistrar::IsBucketLoading(assetsBucket))
        co_await NextFrame();
    // GetActor may have made a data-only actor during the wait; it has to go before the full one
    // takes its place.
    DiscardActor();
    actor = NewHero(actorTag, ActorFilterType::UI);
    isLoaded = true;
}

Handle<Actor> PortalHeroVisualization::GetActor()
{
    if (!actor)
        actor = NewHero(actorTag, ActorFilterType::UIData);
    return actor;
}

void PortalHeroVisualization::Clean()
{
    DiscardActor();
    PrefabCacheManager::Instance().ClearCache();
}

void PortalHeroVisualization::DiscardActor()
{
    isLoaded = false;
    const auto discarded = std::exchange(actor, nullptr);
    // The actor may already be gone from the manager, in which case there is nothing left to
    // discard.
    if (!discarded || !ActorManager::Instance().IsRegistered(discarded))
        return;
    discarded->GetObject().SetActive(false);
    ActorManager::Instance().DiscardActor(discarded);
}

} // namespace glimmets
